/*
 * Tests the script language and the driver on the gallery application, and the desktop window on X
 * servers that the tests start themselves. The script tests launch a driver, pass text through
 * runScript, and check the events that the application reports, the printed lines or the pixels of
 * a shot. The window tests tie each child process to the lifetime of an object. The display has to
 * be made first, because it sets DISPLAY for the window manager and the windows that follow.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "engine/src/scene/Stage.h"
#include "engine/src/window/Window.h"
#include "engine/tests/support/EngineTest.h"
#include "host/src/Play.h"
#include "tools/drive/src/Script.h"
#include "tools/drive/tests/support/Gallery.h"

namespace drive {
namespace {

using engine::Color;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GalleryTest : public engine::EngineTest {
protected:
    // Must come before `run`, which uses the driver without a test.
    void launch(Rendering rendering = Rendering::None) {
        m_driver.emplace(std::make_unique<GalleryApplication>(m_events), m_options, rendering);
    }

    // Gives back what the commands printed. The driver stays the same from call to call, so a
    // second script goes on where the first one stopped, and a command that fails throws out of
    // here.
    std::string run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        runScript(*m_driver, input, output);
        return output.str();
    }

    host::Options m_options = {.dataFolder = m_folder, .offline = true, .startTime = 1000};
    // Declared before the driver, and so destroyed after it: the application that the driver owns
    // holds a reference to this list.
    std::vector<std::string> m_events;
    std::optional<Driver> m_driver;
};

TEST_F(GalleryTest, AScriptTouchesAndReadsWhatIsVisible) {
    launch();
    const std::string output = run(R"(# A comment, then a blank line.

        frames 1
        press crown
        press items_icons/crown.png
        tap 220 320
        tap 375 175
        drag 500 400 900 300 0.25
        texts)");

    // Five gestures give four events, as the tap at 220 320 reports nothing. The drag starts at x
    // 500, in the right half of the view, where the gallery takes touches as swipes.
    EXPECT_THAT(m_events, ElementsAre("crown", "crown", "tapped row 0", "swiped to 900,300"));
    // The first text is the status label, which shows the last event. Of the table's twenty rows
    // only those in view are listed.
    EXPECT_EQ(output, R"(["swiped to 900,300","1234 m","Où ça? Größe, señor, perché: a text that wraps",)"
                      R"("Leave","row 0","row 1","row 2"])"
                      "\n");
    // `Json::Value` keeps its keys sorted, so "screen" comes last, just before the brace. Two
    // digits or more mean at least ten live objects.
    EXPECT_THAT(run("state"), testing::ContainsRegex(R"("objects":[1-9][0-9]+,.*"screen":0\})"));
    EXPECT_THAT(m_errorLines, IsEmpty());
}

TEST_F(GalleryTest, BothClocksMoveWithTheFramesAlone) {
    launch();
    // At 60 frames a second, 117 frames make 1.95 seconds and the sleep adds three frames, 0.05
    // seconds: 2 in all, counted on the wall clock from the start time of 1000.
    run("frames 117\nsleep 0.05");
    EXPECT_NEAR(engine::monotonicTime(), 2, 1e-6);
    EXPECT_NEAR(engine::wallTime(), 1002, 1e-6);
}

TEST_F(GalleryTest, ACommandThatCannotBeDoneSaysWhy) {
    launch(Rendering::Offscreen);
    // One driver serves all the cases in turn, so a refused command must leave it fit for the
    // next. The "5 frames" are those of the `until` itself, though an earlier case has already run
    // one.
    const std::pair<std::string, std::string> cases[] = {
        {"frames 1\nfly", "line 2 (fly): unknown command"},
        {"tap 1", "expected \"tap X Y\""},
        {"state now", "expected \"state\""},
        {"frames -1", "bad number"},
        {"frames 1.5", "bad number"},
        {"tap nan 0", "bad number"},
        {"press beans", "no visible button"},
        {"until 8,11 5", "the screen is 0 after 5 frames"},
        {"shot \"" + m_folder.string() + "/no/folder.png\"", "cannot write"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(([&, &script = script] { run(script); }),
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST_F(GalleryTest, AShotShowsTheLayoutUprightScrolledAndClipped) {
    launch(Rendering::Offscreen);
    const std::string file = m_folder / "a shot.png";
    // The space in the file's name makes the quotes necessary.
    run("frames 20\ndrag 240 120 90 120 1\ndrag 500 420 900 330 0.3\nshot \"" + file + '"');

    const engine::Picture shot = engine::Picture::load(file).value();
    ASSERT_EQ(shot.getSize(), m_options.viewSize);
    // Positions count from the bottom, as in a script, while the picture's rows count from the
    // top: in a shot 640 high, y 630 is row 9.
    const auto colorAt = [&](int x, int y) { return shot.at(x, shot.getHeight() - 1 - y).rgb(); };
    EXPECT_EQ(colorAt(10, 630), (Color{0x0b, 0x57, 0x89}));
    // x 55 and 245 lie just inside the scroll view, 45 and 255 just outside. Content that was not
    // clipped would show at the outer two.
    EXPECT_EQ(colorAt(55, 120), (Color{0xf0, 0x44, 0x3a}));
    EXPECT_EQ(colorAt(245, 120), (Color{0x6c, 0xc9, 0x3f}));
    // Beside the scroll view only the sky shows, which pales towards the ground.
    EXPECT_EQ(colorAt(45, 120), colorAt(255, 120));
    EXPECT_GT(colorAt(5, 5).r, colorAt(5, 550).r + 80);
}

/// A program that a test starts, ended when this goes.
class ChildProcess {
public:
    // A copy would signal and wait for the same process a second time.
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

protected:
    /// Throws when the program cannot start.
    explicit ChildProcess(std::initializer_list<const char*> command) {
        // The list must end with a null pointer, as for any `argv`. The strings are needed only
        // until the spawn returns, so callers may pass the `c_str()` of a temporary.
        std::vector<char*> arguments;
        for (const char* argument : command) arguments.push_back(const_cast<char*>(argument));
        arguments.push_back(nullptr);
        if (posix_spawnp(&m_process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error(std::string("cannot start ") + arguments[0]);
        }
    }
    // Waiting after the signal leaves no zombie, and makes sure that the program is gone before
    // the test goes on. A spawn that failed never gets here, so the id is not 0, which `kill`
    // would take for the test's own process group.
    ~ChildProcess() {
        kill(m_process, SIGTERM);
        waitpid(m_process, nullptr, 0);
    }

private:
    pid_t m_process = 0;
};

/// The two ends of a pipe.
struct Pipe {
    Pipe() {
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    }
    int ends[2] = {-1, -1};
};

/// An X server of the test's own, named by DISPLAY while it lives.
class VirtualDisplay : Pipe, ChildProcess {
public:
    // Bases are built in the order in which they are listed, so the pipe is there when the command
    // line needs the number of its writing end. The child inherits that end, as `pipe` does not
    // mark it to be closed on exec.
    explicit VirtualDisplay(const char* screen = "1280x800x24")
        : ChildProcess({"Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", screen, "-noreset"}) {
        // While the test held this end open, the read below would never see the end of the pipe if
        // the server died without writing.
        close(ends[1]);
        // The server writes its number once it is ready.
        std::string name = ":";
        // "99" and a line feed give ":99". A server that ends without a word leaves the bare
        // colon.
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        if (name == ":") throw std::runtime_error("cannot start Xvfb");
        setenv("DISPLAY", name.c_str(), 1);
        // SDL would use a driver named here instead of the one for X.
        unsetenv("SDL_VIDEODRIVER");
    }
};

TEST_F(GalleryTest, ARealMouseReachesTheViewOfAResizedWindow) {
    // In a window of 1000 by 320 the view is at half size, between bars of 260 pixels.
    constexpr const char* kGestures =
        "xdotool search --onlyvisible --name Plumeo windowmove %1 0 0 windowsize --sync %1 1000 320 "
        "mousemove 310 160 click 1 "
        "mousemove 900 100 click 1 "
        "mousemove 560 100 mousedown 1 mousemove 660 120 mouseup 1 "
        // Three notches towards the player over the table's second row, each a step of 28.2 points, bring the fourth
        // there.
        "mousemove 447 257 click --repeat 3 --delay 20 5 sleep 0.5 click 1 "
        "mousemove 450 160 click 1";
    constexpr float kSecondsBeforeGivingUp = 60;

    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Clock::install(nullptr);
    engine::Scheduler& scheduler = engine::Scheduler::shared();
    std::jthread hand;
    // `std::system` blocks until the gestures are over, while this thread has to go on reading the
    // window's events, so they get a thread of their own. It is joined when `hand` goes.
    scheduler.post([&] { hand = std::jthread([&] { EXPECT_EQ(std::system(kGestures), 0); }); });
    // The usual way out is the "leave" button. Should that click be lost, this stops the loop, and
    // the missing events fail the test instead of hanging it.
    const auto watchdog = scheduler.schedule([](float) { engine::Stage::shared().stopLoop(); }, kSecondsBeforeGivingUp);
    GalleryApplication gallery(m_events);
    host::play(gallery, m_options);

    // A pixel x,y is the view's (x - 260) * 2, (320 - y) * 2, so the release at 660,120 is
    // 800,400. The click at 900,100 falls in the right bar, which starts at 740, and reports
    // nothing.
    EXPECT_THAT(m_events, ElementsAre("crown", "swiped to 800,400", "tapped row 3", "leave"));
}

/// A window manager on the display that DISPLAY names, which frames the windows, while it lives.
class WindowManager : ChildProcess {
public:
    // Each window manager needs a folder of its own, since a file left by an earlier one would end
    // the wait at once.
    explicit WindowManager(const std::filesystem::path& folder)
        : ChildProcess({"openbox", "--startup", ("touch '" + readyFile(folder).string() + "'").c_str()}) {
        // Seconds of real time; a readiness wait, not a measure.
        constexpr int kLongestStart = 60;
        for (int tenths = 0; !std::filesystem::exists(readyFile(folder)) && tenths < kLongestStart * 10; ++tenths) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

private:
    /// What the window manager makes once it manages the display.
    static std::filesystem::path readyFile(const std::filesystem::path& folder) { return folder / "managing"; }
};

TEST_F(GalleryTest, AWindowLargerThanTheDesktopOpensWholeWithinIt) {
    const engine::Rect desktop = {{0, 0}, {1280, 800}};
    const VirtualDisplay display;
    {
        const engine::Window window("Plumeo", {1920, 1200}, engine::Window::Mode::Windowed);
        // Both 1920 by 1200 and 1280 by 800 are 1.6 to 1, so the window, once shrunk, covers the
        // desktop exactly.
        EXPECT_EQ(window.getPlacement(), desktop);
        const engine::Window small("Plumeo", {960, 640}, engine::Window::Mode::Windowed);
        EXPECT_EQ(small.getPlacement().size, (engine::Size{960, 640}));
    }

    // Framed, it leaves room for its title bar, and keeps the view's proportions.
    const WindowManager manager(m_folder);
    const engine::Window window("Plumeo", {1920, 1200}, engine::Window::Mode::Windowed);
    const engine::Rect placement = window.getPlacement();
    // y grows downwards on the desktop, so the title bar shows as a gap above the window's own
    // area.
    EXPECT_GT(placement.minY(), desktop.minY());
    EXPECT_LT(placement.maxY(), desktop.maxY());
    EXPECT_GE(placement.minX(), desktop.minX());
    EXPECT_LE(placement.maxX(), desktop.maxX());
    EXPECT_NEAR(placement.size.width / placement.size.height, 1.6, 0.002);
}

/// The window with its frame, once the window manager has framed it and the window has read its events.
engine::Rect framedPlacement(engine::Window& window) {
    // Seconds of real time; a readiness wait, not a measure.
    constexpr int kLongestWait = 30;
    for (int tenths = 0; !window.getFrame() && tenths < kLongestWait * 10; ++tenths) window.nextEvent(0.1);
    // Any fit that the frame calls for is done as the events are next read.
    for (int i = 0; i < 5; ++i) window.nextEvent(0.1);
    const engine::WindowFrame frame = window.getFrame().value_or(engine::WindowFrame{});
    const engine::Rect inside = window.getPlacement();
    // A window at 10,30 of 100 by 50, with a frame of 1 left, 1 right, 20 above and 5 below, gives
    // 9,10 and 102 by 75.
    return {{inside.minX() - static_cast<float>(frame.left), inside.minY() - static_cast<float>(frame.top)},
            {inside.size.width + static_cast<float>(frame.left + frame.right),
             inside.size.height + static_cast<float>(frame.top + frame.bottom)}};
}

TEST_F(GalleryTest, AWindowAsLargeAsTheDesktopOpensWithItsFrameWithinIt) {
    struct Case {
        const char* screen;
        engine::Rect desktop;
        std::vector<engine::Size> sizes;
    };
    // 1200 by 790 would fit bare, but leaves only ten pixels of height for a frame, so it tests
    // more than a window as large as the screen does.
    const Case cases[] = {
        {"1280x800x24", {{0, 0}, {1280, 800}}, {{1280, 800}, {1200, 790}}},
        {"1920x1080x24", {{0, 0}, {1920, 1080}}, {{1920, 1080}}},
    };
    for (const Case& each : cases) {
        const VirtualDisplay display(each.screen);
        std::filesystem::create_directories(m_folder / each.screen);
        const WindowManager manager(m_folder / each.screen);
        for (const engine::Size size : each.sizes) {
            engine::Window window("Plumeo", size, engine::Window::Mode::Windowed);
            const engine::Rect framed = framedPlacement(window);
            SCOPED_TRACE(testing::Message() << each.screen << ", " << size.width << "x" << size.height);
            // Without a frame the checks below would judge the bare window, and could pass for the
            // wrong reason.
            ASSERT_TRUE(window.getFrame());
            EXPECT_GE(framed.minX(), each.desktop.minX());
            EXPECT_GE(framed.minY(), each.desktop.minY());
            EXPECT_LE(framed.maxX(), each.desktop.maxX());
            EXPECT_LE(framed.maxY(), each.desktop.maxY());
            // Sizes in whole pixels cannot keep the proportion exactly: at a height of 750, one
            // pixel of width changes it by about 0.0013.
            EXPECT_NEAR(window.getPlacement().size.width / window.getPlacement().size.height, size.width / size.height,
                        0.003);
        }
    }
}

}  // namespace
}  // namespace drive
