#pragma once

#include "engine/src/core/Geometry.h"
#include "engine/src/core/Ref.h"
#include "engine/src/core/Scheduler.h"

namespace engine {

class Scene;

/// Holds the running scene and plays one frame at a time. The host decides when.
class Stage {
public:
    /// Seconds. A longer frame counts as this much, so that a hiccup cannot throw the simulation.
    static constexpr float kLongestFrame = 1.f / 20;

    static Stage& shared();

    Size getViewSize() const { return m_viewSize; }
    void setViewSize(Size size) { m_viewSize = size; }
    /// Seconds between frames, as the application wishes them.
    double getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    Scene* getRunningScene() const { return m_scene; }
    /// `scene` takes the running one's place at the end of the frame; null leaves the stage empty.
    void showScene(Scene* scene);

    /// While paused, a step moves nothing.
    bool isPaused() const { return m_isPaused; }
    void pause() { m_isPaused = true; }
    void resume() { m_isPaused = false; }
    /// While the loop is stopped, the host neither steps nor draws.
    bool isLoopRunning() const { return m_isLoopRunning; }
    void stopLoop() { m_isLoopRunning = false; }
    void startLoop() { m_isLoopRunning = true; }

    /// One frame without its drawing: actions, scheduled work, a change of scene, and the pending releases.
    void step(float dt);
    /// Submits the running scene to the renderer, between the host's beginning and ending of a frame.
    void draw();

    /// Drives the nodes' actions, ahead of all other scheduled work.
    Scheduler& getActionScheduler() { return m_actionScheduler; }

    /// For tests only, which share one process: the running scene exits without another frame, and the stage is as
    /// the program found it.
    void resetForTests();

private:
    void changeScene();

    Size m_viewSize = {960, 640};
    double m_frameInterval = 1.0 / 60;
    Scheduler m_actionScheduler;
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    bool m_isChangingScene = false;
    bool m_isPaused = false;
    bool m_isLoopRunning = true;
};

/// The size of the view in points.
inline Size viewSize() {
    return Stage::shared().getViewSize();
}

}  // namespace engine
