#include <gmock/gmock.h>

#include "engine/src/files/Files.h"
#include "engine/tests/support/EngineTest.h"
#include "host/src/CommandLine.h"
#include "host/src/DataFolder.h"
#include "host/src/Play.h"

namespace host {
namespace {

using testing::HasSubstr;

class HostTest : public engine::EngineTest {
protected:
    struct RefusingApplication : engine::Application {
        bool onLaunch() override { return false; }
    };

    HostTest() {
        setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }

    /// Expects the game to stop with one line on stderr, and answers that line.
    static std::string playAndFail(std::vector<const char*> arguments = {}) {
        arguments.insert(arguments.begin(), "plumeo");
        RefusingApplication application;
        testing::internal::CaptureStderr();
        EXPECT_NE(runProgram({"plumeo"}, arguments, [&](const Options& options) { play(application, options); }), 0);
        std::string error = testing::internal::GetCapturedStderr();
        EXPECT_THAT(error, testing::MatchesRegex("plumeo: [^\n]+\n"));
        return error;
    }
};

TEST_F(HostTest, ReadsEveryOption) {
    const std::vector arguments = {"plumeo", "--size",    "1280x800",  "--fullscreen", "--lang", "de",    "--data-dir",
                                   "saves",  "--offline", "--verbose", "--seed",       "7",      "--now", "1000"};
    Options options;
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
    const std::vector<const char*> cases[] = {
        {"--size", "960"}, {"--size", "960x640x"}, {"--size", "0x640"}, {"--size", "960x99999999999"}, {"--size"},
        {"--lang", "nl"},  {"--seed", "1"},        {"--fast"},          {"--scene", "shop"},
    };
    for (const auto& arguments : cases) EXPECT_THAT(playAndFail(arguments), HasSubstr(arguments[0]));
}

TEST_F(HostTest, ADataFolderServesOneCopyAtATime) {
    {
        const DataFolder firstCopy(m_folder / "plumeo");
        EXPECT_THAT(playAndFail(), HasSubstr("another copy"));
    }
    EXPECT_THAT(playAndFail(), HasSubstr("could not start"));
}

TEST_F(HostTest, WhatIsMissingIsNamed) {
    const std::string underAFile = writeFile("file", "") + "/saves";
    EXPECT_THAT(playAndFail({"--data-dir", underAFile.c_str()}), HasSubstr("cannot write in the data folder"));

    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THAT(playAndFail(), HasSubstr("cannot open a display"));

    engine::Files::shared().setAssetRoot(m_folder);
    EXPECT_THAT(playAndFail(), HasSubstr("the assets are missing"));
}

}  // namespace
}  // namespace host
