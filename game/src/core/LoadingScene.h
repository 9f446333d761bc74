#pragma once

#include "engine/src/scene/Scene.h"

namespace plumeo {

/// The title picture. It stays on the screen during its one frame, in which the main scene loads the game; the
/// pictures that the main scene needs start decoding, on other threads, as soon as this scene is made.
class LoadingScene : public engine::Scene {
public:
    LoadingScene();
    static LoadingScene* create() { return engine::make<LoadingScene>(); }

    void onEnter() override;
    void update(float dt) override;
};

}  // namespace plumeo
