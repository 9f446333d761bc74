#pragma once

namespace engine {

/// What the host tells the program that it runs.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the view exists. Answers whether the program can run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

}  // namespace engine
