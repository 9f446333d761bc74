/*
 * Alternates between emptying the window's event queue and stepping, drawing and presenting one
 * frame. In the background it stays inside `handleEvents`, so no frame runs until the window is
 * restored or closed. Changes in both directions pass through `setInBackground`, which also
 * switches the audio and tells the application.
 */
#include "engine/src/window/FrameLoop.h"

#include "engine/src/audio/Audio.h"
#include "engine/src/core/Clock.h"
#include "engine/src/input/TouchDispatcher.h"
#include "engine/src/render/Renderer.h"
#include "engine/src/scene/Application.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/window/FramePacer.h"

namespace engine {

/// Seconds. A signal to quit is noticed only when the wait for events ends.
constexpr double kBackgroundWait = 0.25;

void drawStage() {
    Renderer::shared().beginFrame(viewSize());
    Stage::shared().draw();
    Renderer::shared().endFrame();
}

void FrameLoop::run() {
    Stage& stage = Stage::shared();
    FramePacer pacer;
    m_lastFrameTime = monotonicTime();
    for (handleEvents(); !m_isClosed && stage.isLoopRunning(); handleEvents()) {
        const double now = monotonicTime();
        stage.step(static_cast<float>(now - std::exchange(m_lastFrameTime, now)));
        drawStage();
        m_window.present();
        pacer.wait(stage.getFrameInterval());
    }
}

/// Returns in the foreground, or closed.
void FrameLoop::handleEvents() {
    while (!m_isClosed) {
        if (const auto event = m_window.nextEvent(m_isInBackground ? kBackgroundWait : 0)) {
            std::visit([this](const auto& what) { handle(what); }, *event);
        } else if (!m_isInBackground) {
            return;
        }
    }
}

void FrameLoop::handle(Window::Change change) {
    if (change == Window::Change::Closed) m_isClosed = true;
    // Closing counts as going into the background, so the application hears of that before the
    // loop ends, unless it is there already.
    setInBackground(change != Window::Change::Restored);
}

void FrameLoop::handle(const Window::TouchEvent& event) {
    const bool lands = event.phase == TouchPhase::Began && !m_finger && !m_isInBackground &&
                       Rect{{}, viewSize()}.contains(event.touch.location);
    // A mouse that moves with no button down has no finger and is dropped; a drag that began
    // inside the view goes on outside it.
    const bool follows = event.phase != TouchPhase::Began && m_finger;
    if (!lands && !follows) return;

    const bool staysDown = event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved;
    m_finger = staysDown ? std::optional(event.touch) : std::nullopt;
    TouchDispatcher::shared().dispatch(event.phase, event.touch);
}

void FrameLoop::handle(const Window::WheelEvent& event) {
    if (!m_isInBackground) TouchDispatcher::shared().dispatchWheel(event.location, event.notches);
}

void FrameLoop::setInBackground(bool inBackground) {
    if (std::exchange(m_isInBackground, inBackground) == inBackground) return;
    Audio::shared().setSuspended(inBackground);
    if (inBackground) {
        // The cancel gets through although the background flag is already set, as only a landing
        // touch is checked for that. It clears `m_finger`, so a later release is ignored.
        if (m_finger) handle(Window::TouchEvent{TouchPhase::Cancelled, *m_finger});
        m_application.onEnterBackground();
    } else {
        // Leaves the time spent in the background out of the next step.
        m_lastFrameTime = monotonicTime();
        m_application.onEnterForeground();
    }
}

}  // namespace engine
