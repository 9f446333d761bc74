#pragma once

#include "engine/src/window/Window.h"

namespace engine {

class Application;

/// Hands one whole frame of the running scene to the renderer.
void drawStage();

/// Plays a launched application in a window, in real time.
class FrameLoop {
public:
    FrameLoop(Window& window, Application& application) : m_window(window), m_application(application) {}

    /// Returns when the window is closed, or when the application stops the stage's loop in the foreground.
    void run();

private:
    void handleEvents();
    void handle(Window::Change change);
    void handle(const Window::TouchEvent& event);
    void handle(const Window::WheelEvent& event);
    void setInBackground(bool inBackground);

    Window& m_window;
    Application& m_application;
    std::optional<Touch> m_finger;  ///< While it is down.
    double m_lastFrameTime = 0;
    bool m_isInBackground = false;
    bool m_isClosed = false;
};

}  // namespace engine
