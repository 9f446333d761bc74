/*
 * Hooks into the driver's frames, draws and times one in every stride, and follows it with a
 * reference frame. All frames go into one history, and stop hands out the part since start.
 */
#include "tools/bench/src/Recorder.h"

#include "engine/src/render/Renderer.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/window/FrameLoop.h"
#include "game/src/core/SplashScene.h"
#include "tools/balance/src/Trial.h"
#include "tools/bench/src/Usage.h"
#include "tools/drive/src/GameState.h"

namespace bench {

double getQuantile(std::span<const Frame> frames, double Frame::*cost, double share) {
    balance::Sample sample;
    for (const Frame& frame : frames) sample.add(frame.*cost);
    return sample.getQuantile(share);
}

void Recorder::start(drive::Driver& driver, int stride) {
    driver.observeFrames([this, &driver, stride, count = 0]() mutable {
        // With a stride of 4, frames 4, 8 and 12 are timed. The driver needs a window. The start
        // time is renewed after each frame, timed or not, so neither skipped frames nor the
        // reference's drawing leak into the next.
        if (++count % stride == 0) finishFrame(*driver.getWindow());
        m_frameStart = readMilliseconds();
    });
    // An index, since the history may move in memory as it grows.
    m_firstFrame = m_history.size();
    m_frameStart = readMilliseconds();
}

Frames Recorder::stop(drive::Driver& driver) {
    driver.observeFrames({});
    return {m_history.begin() + m_firstFrame, m_history.end()};
}

Frames Recorder::record(drive::Driver& driver, const std::function<void()>& play, int stride) {
    start(driver, stride);
    play();
    return stop(driver);
}

void Recorder::finishFrame(engine::Window& window) {
    // SDL only queues what it is given here; the graphics driver gets it when the pixels are asked for.
    engine::drawStage();
    // Read before finishDrawing, which forces the rasterising that this figure leaves out.
    const double undrawn = readMilliseconds() - m_frameStart;
    window.finishDrawing();
    window.present();
    const double drawn = readMilliseconds() - m_frameStart;
    m_history.push_back({
        .undrawn = undrawn,
        .drawn = drawn,
        .reference = m_reference.drawFrame().milliseconds,
        .drawCalls = engine::Renderer::shared().getDrawCallCount(),
        .screen = drive::readGameState().screen,
        .isSplash = dynamic_cast<plumeo::SplashScene*>(engine::Stage::shared().getRunningScene()) != nullptr,
    });
}

}  // namespace bench
