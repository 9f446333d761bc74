#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "game/src/components/ScreenLayerComponent.h"

namespace plumeo {

/// A component that has some atlases loaded for as long as it is displayed.
class AtlasComponent : public ScreenLayerComponent {
public:
    /// While one lasts, `unloadCache` leaves these atlases loaded. A switch holds one for those of the screen that it
    /// shows, whose display would read them again at once.
    class Keep {
    public:
        explicit Keep(std::set<std::string> atlases);
        Keep(const Keep&) = delete;
        ~Keep();
    };

    void loadCache() override;
    void unloadCache() override;
    const std::vector<const char*>& getAtlases() const { return m_atlases; }

protected:
    /// A null entry is skipped.
    explicit AtlasComponent(std::initializer_list<const char*> atlases) : m_atlases(atlases) {
        std::erase(m_atlases, nullptr);
    }

private:
    static inline std::set<std::string> s_kept;

    std::vector<const char*> m_atlases;
};

}  // namespace plumeo
