#pragma once

#include "engine/src/scene/Scene.h"

namespace plumeo {

/// The title picture. It stays on the screen during its one frame, in which the main scene loads the game.
class LoadingScene : public engine::Scene {
public:
    /// Starts decoding, on other threads, this scene's pictures and those that the main scene needs. The logo before
    /// it calls this as it comes up, and so gives them its second.
    static void fetchAhead();

    LoadingScene();
    static LoadingScene* create() { return engine::make<LoadingScene>(); }

    void onEnter() override;
    void update(float dt) override;
};

}  // namespace plumeo
