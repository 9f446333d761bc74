#pragma once

#include <initializer_list>
#include <vector>

#include "game/src/components/ScreenLayerComponent.h"

namespace plumeo {

/// A component that has some atlases loaded for as long as it is displayed.
class AtlasComponent : public ScreenLayerComponent {
public:
    void loadCache() override;
    void unloadCache() override;

protected:
    /// A null entry is skipped.
    explicit AtlasComponent(std::initializer_list<const char*> atlases) : m_atlases(atlases) {
        std::erase(m_atlases, nullptr);
    }

private:
    std::vector<const char*> m_atlases;
};

}  // namespace plumeo
