/*
 * Checks how the frame loop turns SDL events into touches, wheel notches, fullscreen changes and
 * calls to the application, and how windows are placed and frames are paced. The loop tests queue
 * their events first, then run the loop until a scheduled task stops it, and finally look at what
 * was written down or at the window. One witness is both the layer and the application, so its
 * single list also shows the order between touches and changes of background. The last two tests
 * are tables of worked numbers and need no window.
 */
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
    bool onWheel(Point location, Point notches) override {
        // Rounded to whole numbers, so that the texts can be compared exactly.
        events.push_back("wheel " + std::to_string(std::lround(notches.y)) + " at height " +
                         std::to_string(std::lround(location.y)));
        return true;
    }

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

// Flipped, so 3 notches here reach the layer as -3.
SDL_Event wheel(int y, float notches) {
    return {.wheel = {.type = SDL_MOUSEWHEEL,
                      .direction = SDL_MOUSEWHEEL_FLIPPED,
                      .preciseY = notches,
                      .mouseX = 10,
                      .mouseY = y}};
}

SDL_Event key(SDL_Keycode which) {
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = which}}};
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
          button(SDL_MOUSEBUTTONDOWN, 40), motion(140), button(SDL_MOUSEBUTTONUP, 700), motion(0), wheel(140, 3),
          button(SDL_MOUSEBUTTONDOWN, 240), change(SDL_WINDOWEVENT_MINIMIZED), button(SDL_MOUSEBUTTONUP, 240),
          wheel(140, 1), change(SDL_WINDOWEVENT_RESTORED), change(SDL_WINDOWEVENT_RESTORED)}) {
        SDL_PushEvent(&event);
    }
    // Stops the loop from within a frame; without it `run` would not come back.
    witness->schedule("leave", [](float) { Stage::shared().stopLoop(); });

    FrameLoop(window, *witness).run();

    // The view is 640 high and the mouse counts from the top, so 40 becomes 600 and 700 becomes
    // -60: a finger that began inside is followed outside. Minimising cancels the open touch
    // before the application hears of the background. The later button release, the notch while
    // minimised and the second restore leave no trace.
    EXPECT_THAT(witness->events,
                testing::ElementsAre("began at height 600", "moved at height 500", "ended at height -60",
                                     "wheel -3 at height 500", "began at height 400", "cancelled at height 400",
                                     "background", "foreground"));
}

TEST_F(FrameLoopTest, EscapeLeavesFullscreenAndF11GoesInAndOut) {
    Window window("Test", viewSize(), Window::Mode::Offscreen);
    const auto witness = makeRef<Witness>();
    scene().addChild(witness);
    // Queues the keys, runs the loop once and tells whether the window ended up fullscreen. The
    // window is the same throughout, so each call starts from the state that the last one left.
    const auto pressing = [&](std::initializer_list<SDL_Keycode> keys) {
        for (const SDL_Keycode which : keys) {
            SDL_Event event = key(which);
            SDL_PushEvent(&event);
        }
        witness->scheduleOnce(
            "leave", [] { Stage::shared().stopLoop(); }, 0);
        FrameLoop(window, *witness).run();
        return window.isFullscreen();
    };

    EXPECT_FALSE(pressing({SDLK_ESCAPE}));
    EXPECT_TRUE(pressing({SDLK_F11}));
    EXPECT_TRUE(pressing({SDLK_SPACE, SDLK_RETURN}));
    EXPECT_FALSE(pressing({SDLK_ESCAPE}));
    EXPECT_FALSE(pressing({SDLK_F11, SDLK_F11}));
    // In, out and in again: the keys take effect one by one, in order.
    EXPECT_TRUE(pressing({SDLK_F11, SDLK_ESCAPE, SDLK_F11}));
    EXPECT_FALSE(pressing({SDLK_ESCAPE}));
    // Keys are no touches, and changing to fullscreen and back is no trip to the background.
    EXPECT_THAT(witness->events, testing::IsEmpty());
}

TEST(WindowTest, AWindowTooLargeForTheDesktopShrinksInProportionToFitWithItsFrame) {
    const Rect desktop = {{0, 0}, {1280, 800}};
    const Rect belowAPanel = {{0, 24}, {1280, 776}};
    const WindowFrame frame = {.top = 30, .left = 2, .bottom = 2, .right = 2};
    // The placement is that of the content, without its frame. In the third case the frame leaves
    // 1276 by 744, so the height decides: 744 / 1200 = 0.62, and 1920 shrinks to 1190. Half of the
    // 86 left over plus the left edge of 2 gives 45, and the panel's 24 plus the top edge of 30
    // gives 54.
    const struct {
        Size size;
        Rect usable;
        WindowFrame frame;
        Rect placement;
    } cases[] = {
        {{960, 640}, desktop, {}, {{160, 80}, {960, 640}}},
        {{1920, 1200}, desktop, {}, desktop},
        {{1920, 1200}, belowAPanel, frame, {{45, 54}, {1190, 744}}},
        {{3000, 500}, desktop, {}, {{0, 293}, {1280, 213}}},
        {{1280, 800}, desktop, frame, {{25, 30}, {1229, 768}}},
    };
    for (const auto& [size, usable, frame, placement] : cases) {
        EXPECT_EQ(fitWindow(size, usable, frame), placement) << size.width << 'x' << size.height;
    }
}

TEST(FramePacerTest, HoldsTheBeatWithoutRushingAfterAStall) {
    FramePacer pacer;
    // Pairs of the time and the wait expected, with a beat of 10. Coming at 14 still aims at 20,
    // and coming at 33, past 30, waits not at all but keeps 40 as the next beat. At 200 the beats
    // missed since 50 are dropped, so 203 waits for 210 instead of hurrying to catch up.
    const std::pair<double, double> waitsAt[] = {{0, 10}, {14, 6}, {33, 0}, {35, 5}, {200, 0}, {203, 7}};
    for (const auto& [now, wait] : waitsAt) EXPECT_EQ(pacer.planWait(now, 10), wait) << now;
}

}  // namespace
}  // namespace engine
