/*
 * Advances a game by fixed steps on a manual clock. Everything that plays, from taps to waiting
 * for a screen, comes down to runFrames, which moves the clock, steps the stage and calls the
 * observer. Touches go straight to the dispatcher between frames.
 */
#include "tools/drive/src/Driver.h"

#include <algorithm>

#include "engine/src/core/Random.h"
#include "engine/src/input/TouchDispatcher.h"
#include "engine/src/scene/Scene.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/Inspection.h"
#include "engine/src/window/FrameLoop.h"
#include "engine/src/window/FramePacer.h"
#include "tools/drive/src/GameState.h"

using engine::Node;
using engine::Point;
using engine::Stage;
using engine::TouchPhase;

namespace drive {
namespace {

// Rounds, as a division such as 0.6 by a sixtieth may land just below 36. Very short times give 0.
int toFrames(double seconds) {
    return static_cast<int>(std::lround(seconds / Driver::kFrame));
}

}  // namespace

Driver::Driver(std::unique_ptr<engine::Application> application, const host::Options& options, Rendering rendering)
    : m_clock(options.startTime.value_or(engine::wallTime())),
      m_device(options),
      m_application(std::move(application)) {
    if (rendering == Rendering::Offscreen) {
        m_window = std::make_unique<engine::Window>("Plumeo", options.viewSize, engine::Window::Mode::Offscreen);
    }
    // The seed and the clock are in place before the launch, so that the launch already runs on
    // them.
    engine::seedRandom(options.seed);
    engine::Clock::install(&m_clock);
    try {
        m_device.launch(*m_application);
    } catch (...) {
        // A destructor does not run when its constructor throws, so the clock is taken out here,
        // or the engine would keep a pointer to a dead member.
        engine::Clock::install(nullptr);
        throw;
    }
}

Driver::~Driver() {
    engine::Clock::install(nullptr);
}

void Driver::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so the step sees the new time. The observer is called even when
        // the stage's loop is not running.
        m_clock.advance(kFrame);
        if (Stage::shared().isLoopRunning()) Stage::shared().step(static_cast<float>(kFrame));
        if (m_frameObserver) m_frameObserver();
    }
}

void Driver::sleep(double seconds) {
    engine::FramePacer pacer;
    for (int frame = toFrames(seconds); frame > 0; --frame) {
        runFrames();
        pacer.wait(kFrame);
    }
}

bool Driver::runUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= maxFrames) return false;
        runFrames();
    }
    return true;
}

void Driver::runUntilScreen(const std::vector<int>& screenIds, int maxFrames) {
    if (!runUntil([&] { return std::ranges::count(screenIds, readGameState().screen) > 0; }, maxFrames)) {
        throw std::runtime_error("the screen is " + std::to_string(readGameState().screen) + " after " +
                                 std::to_string(maxFrames) + " frames");
    }
}

void Driver::touch(TouchPhase phase, Point location) {
    engine::TouchDispatcher::shared().dispatch(phase, engine::Touch{.location = location});
}

void Driver::tap(Point location) {
    touch(TouchPhase::Began, location);
    runFrames();
    touch(TouchPhase::Ended, location);
    runFrames();
}

void Driver::drag(Point from, Point to, double seconds) {
    // At least one frame, so that the division below is sound. Over 36 frames, the finger moves by
    // a 36th of the way after each and ends exactly on the target.
    const int frames = std::max(toFrames(seconds), 1);
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        runFrames();
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    touch(TouchPhase::Ended, to);
    runFrames();
}

Node* Driver::findButton(const std::string& name) const {
    return engine::findVisibleButton(name);
}

void Driver::press(const std::string& name) {
    const Node* button = findButton(name);
    if (!button) throw std::runtime_error("no visible button is named " + name);
    // Goes through a real touch at the button's centre, not a direct call to the button.
    tap(button->getBoundsInView().center());
}

std::vector<std::string> Driver::getTexts() const {
    return engine::getVisibleTexts();
}

void Driver::draw() {
    engine::drawStage();
    if (m_window) m_window->present();
}

engine::Picture Driver::capture() {
    // Checked before drawing, since without a window there is nothing to read back.
    if (!m_window) throw std::runtime_error("there is no picture without real rendering");
    engine::drawStage();
    return m_window->capture();
}

}  // namespace drive
