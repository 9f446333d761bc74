#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/src/scene/Application.h"
#include "engine/src/scene/Layer.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/window/FrameLoop.h"
#include "engine/src/window/FramePacer.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

/// Writes down everything that the frame loop tells it.
struct Witness : Layer, Application {
    Witness() {
        setTouchMode(TouchMode::Targeted);
        setTouchEnabled(true);
    }

    bool onLaunch() override { return true; }
    void onEnterBackground() override { events.push_back("background"); }
    void onEnterForeground() override { events.push_back("foreground"); }
    bool onTouchBegan(const Touch& touch) override {
        note("began", touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { note("cancelled", touch); }

    void note(const std::string& phase, const Touch& touch) {
        events.push_back(phase + " at height " + std::to_string(std::lround(touch.location.y)));
    }

    std::vector<std::string> events;
};

SDL_Event button(Uint32 type, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = which, .x = 10, .y = y}};
}

SDL_Event motion(int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = y}};
}

SDL_Event change(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, TheMouseIsAFingerAndMinimisingIsTheBackground) {
    Window window("Test", viewSize(), Window::Mode::Offscreen);
    const auto witness = makeRef<Witness>();
    scene().addChild(witness);
    for (SDL_Event event :
         {motion(0), button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT),      // No finger.
          button(SDL_MOUSEBUTTONDOWN, -20), button(SDL_MOUSEBUTTONUP, 20),  // In the letterbox.
          button(SDL_MOUSEBUTTONDOWN, 40), motion(140), button(SDL_MOUSEBUTTONUP, 700), motion(0),
          button(SDL_MOUSEBUTTONDOWN, 240), change(SDL_WINDOWEVENT_MINIMIZED), button(SDL_MOUSEBUTTONUP, 240),
          change(SDL_WINDOWEVENT_RESTORED), change(SDL_WINDOWEVENT_RESTORED)}) {
        SDL_PushEvent(&event);
    }
    witness->schedule("leave", [](float) { Stage::shared().stopLoop(); });

    FrameLoop(window, *witness).run();

    EXPECT_THAT(witness->events,
                testing::ElementsAre("began at height 600", "moved at height 500", "ended at height -60",
                                     "began at height 400", "cancelled at height 400", "background", "foreground"));
}

TEST(FramePacerTest, HoldsTheBeatWithoutRushingAfterAStall) {
    FramePacer pacer;
    const std::pair<double, double> waitsAt[] = {{0, 10}, {14, 6}, {33, 0}, {35, 5}, {200, 0}, {203, 7}};
    for (const auto& [now, wait] : waitsAt) EXPECT_EQ(pacer.planWait(now, 10), wait) << now;
}

}  // namespace
}  // namespace engine
