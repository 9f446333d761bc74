/*
 * Runs the program from its command line onwards and checks the options it reads and the errors it
 * prints. The fixture gives each case its own home, data folder and silent SDL drivers, then
 * restores the environment. Failures are provoked through `playAndFail`, whose application refuses
 * to launch, so even a run with nothing else wrong stops before the frame loop.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/src/files/Files.h"
#include "engine/tests/support/EngineTest.h"
#include "host/src/CommandLine.h"
#include "host/src/DataFolder.h"
#include "host/src/Play.h"

namespace host {
namespace {

using testing::HasSubstr;

/// Puts back, as it goes, the variables of the environment that a case changes.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // An unset variable is saved as `nullopt`, apart from one set to "", since the two are
            // restored differently. The text is copied because a later `setenv` may invalidate the
            // pointer from `getenv`.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // A copy would restore the environment a second time, and earlier than intended.
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;
    ~SavedEnvironment() {
        for (const auto& [name, value] : m_saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

class HostTest : public engine::EngineTest {
protected:
    struct RefusingApplication : engine::Application {
        bool onLaunch() override { return false; }
    };

    /// The game finds its data, and the system's libraries their settings, in a home of the test's own; it shows and
    /// plays nothing.
    HostTest() {
        const std::filesystem::path home = m_folder / "home";
        std::filesystem::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) unsetenv(variable);
        // The default data folder is thus "plumeo" inside the test's folder, the path that the
        // case about two copies locks.
        setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // As a member it is initialised before the constructor's body runs, so it saves the values
    // from before the changes made there. A variable that a case alters has to be in this list to
    // be put back.
    const SavedEnvironment m_environment{"HOME",          "XDG_CONFIG_HOME", "XDG_CACHE_HOME",  "XDG_STATE_HOME",
                                         "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER",
                                         "DISPLAY",       "WAYLAND_DISPLAY"};

    /// Expects the game to stop with one line on stderr, and answers that line.
    static std::string playAndFail(std::vector<const char*> arguments = {}) {
        // The program's name takes the first place, as in `argv`, so callers pass only the
        // options.
        arguments.insert(arguments.begin(), "plumeo");
        RefusingApplication application;
        testing::internal::CaptureStderr();
        EXPECT_NE(runProgram({"plumeo"}, arguments, [&](const Options& options) { play(application, options); }), 0);
        std::string error = testing::internal::GetCapturedStderr();
        // The pattern must match all the output: the prefix, some text and a single line break at
        // the end.
        EXPECT_THAT(error, testing::MatchesRegex("plumeo: [^\n]+\n"));
        return error;
    }
};

TEST_F(HostTest, ReadsEveryOption) {
    const std::vector arguments = {"plumeo", "--size",    "1280x800",  "--fullscreen", "--lang", "de",    "--data-dir",
                                   "saves",  "--offline", "--verbose", "--seed",       "7",      "--now", "1000"};
    Options options;
    // `isScripted` is what lets `--seed` through; the next case expects the same option to be
    // refused without it.
    EXPECT_EQ(
        runProgram({.name = "plumeo", .isScripted = true}, arguments, [&](const Options& read) { options = read; }), 0);

    EXPECT_EQ(options.viewSize, (engine::Size{1280, 800}));
    EXPECT_TRUE(options.fullscreen && options.offline && options.verbose);
    EXPECT_EQ(options.language, engine::Language::German);
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_EQ(options.seed, 7);
    EXPECT_EQ(options.startTime, 1000);
}

TEST_F(HostTest, ABadOptionIsNamed) {
    // In order: no height, a trailing character, a zero width, a height too large for an `int`, no
    // value, an unsupported language, an option for scripted runs, and two options that are not
    // accepted.
    const std::vector<const char*> cases[] = {
        {"--size", "960"}, {"--size", "960x640x"}, {"--size", "0x640"}, {"--size", "960x99999999999"}, {"--size"},
        {"--lang", "nl"},  {"--seed", "1"},        {"--fast"},          {"--scene", "shop"},
    };
    // The first argument is the option itself, so each message has to name it.
    for (const auto& arguments : cases) EXPECT_THAT(playAndFail(arguments), HasSubstr(arguments[0]));
}

TEST_F(HostTest, ADataFolderServesOneCopyAtATime) {
    {
        // Holds the folder until the block ends. The second run then gets as far as the refused
        // launch, which shows that the folder was released.
        const DataFolder firstCopy(m_folder / "plumeo");
        EXPECT_THAT(playAndFail(), HasSubstr("another copy"));
    }
    EXPECT_THAT(playAndFail(), HasSubstr("could not start"));
}

TEST_F(HostTest, WhatIsMissingIsNamed) {
    // A folder cannot be created beneath a regular file, so this path fails whatever the user's
    // permissions.
    const std::string underAFile = writeFile("file", "") + "/saves";
    EXPECT_THAT(playAndFail({"--data-dir", underAFile.c_str()}), HasSubstr("cannot write in the data folder"));

    // Without the offscreen driver and the variables that lead to a display server, SDL has no
    // display to open.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THAT(playAndFail(), HasSubstr("cannot open a display"));

    // Comes last because `Device` checks the assets before the window is opened: with this root,
    // the missing display would never be reached.
    engine::Files::shared().setAssetRoot(m_folder);
    EXPECT_THAT(playAndFail(), HasSubstr("the assets are missing"));
}

}  // namespace
}  // namespace host
