#pragma once

#include "game/src/components/world/WorldPlaneComponent.h"

namespace plumeo {

/// The plane of what floats in the sky.
class GamesScenery : public WorldPlaneComponent {
public:
    engine::Layer* create() override { return createPlane(/*isForeground=*/false); }
    void updateScreen(float dt) override;
};

}  // namespace plumeo
