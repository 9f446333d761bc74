#pragma once

#include "engine/src/scene/Scene.h"

namespace plumeo {

/// The scene on which every screen is shown. It loads the game and drives its frames; a process makes only one.
class MainScene : public engine::Scene {
public:
    MainScene();
    static MainScene* create() { return engine::make<MainScene>(); }
    /// Starts decoding, on threads of their own, the pictures that the set-up and the home screen always need, so
    /// that the set-up mostly waits for the largest of them rather than for all of them in turn.
    static void fetchAhead();

    void onEnter() override;
    void onEnterFinished() override;
    void update(float dt) override;

private:
    /// Follows the save that a cloud pull has just written.
    void reload();

    engine::Subscription m_pullObservation;
};

}  // namespace plumeo
