#pragma once

#include "engine/src/core/Subscription.h"
#include "engine/src/scene/Application.h"

namespace plumeo {

/// The game as its host sees it. Once the framework is ready: the splash scene, the loading scene, the main scene.
class GameApplication : public engine::Application {
public:
    /// Picks the asset set and the language, and starts the framework.
    bool onLaunch() override;
    /// Nothing needs saving here: every change was saved when it happened.
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    void onFrameworkLoaded();
    void splashScreen();

    engine::Subscription m_frameworkObservation;
};

}  // namespace plumeo
