#pragma once

#include "game/src/components/ScreenLayerComponent.h"

namespace plumeo {

/// The layer on which the player drags to launch the bird. Each display of it prepares a run, and refreshes the
/// components before it, which is why it comes last on the game screen.
class SpecificLauncherComponent : public ScreenLayerComponent {
public:
    engine::Layer* create() override;
    void loadCache() override;
    void unloadCache() override;
};

}  // namespace plumeo
