#pragma once

#include "engine/src/scene/Scene.h"

namespace plumeo {

/// The maker's logo, for one second.
class SplashScene : public engine::Scene {
public:
    SplashScene();
    static SplashScene* create() { return engine::make<SplashScene>(); }

    void onEnter() override;
    void update(float dt) override;

private:
    engine::Node* m_logo;
    /// On the monotonic clock.
    double m_startTime;
};

}  // namespace plumeo
