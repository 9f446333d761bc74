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
    explicit AtlasComponent(std::initializer_list<const char*> atlases) : m_atlases(atlases) {}

private:
    std::vector<const char*> m_atlases;
};

}  // namespace plumeo
