#pragma once

#include "game/src/components/world/WorldPlaneComponent.h"

namespace plumeo {

/// The foreground: the bird and the obstacles.
class GamesCollider : public WorldPlaneComponent {
public:
    engine::Layer* create() override;
    void updateScreen(float dt) override;

protected:
    void loadWorld(World world) override;
    void unloadWorld(World world) override;
};

}  // namespace plumeo
