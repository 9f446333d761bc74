#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/src/files/FileWriter.h"
#include "game/tests/support/GameState.h"
#include "tests/monkey/Monkey.h"

namespace {

// Any play keeps to some screen for longer than a second, so a limit of a second must fail it.
TEST(MonkeyTest, AScreenShownLongerThanTheLimitFailsThePlay) {
    constexpr int kFramesPlayed = 15'000;
    constexpr int kMostFramesOnAScreen = 60;
    // The monkey plays the whole game without a fixture; the tests after it in this process find a new one.
    const plumeo::ProcessStateReset reset{};
    std::string folder = std::filesystem::temp_directory_path() / "plumeo-monkey-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    {
        Monkey monkey(1, folder, kMostFramesOnAScreen);
        EXPECT_THAT([&] { monkey.play(kFramesPlayed); },
                    testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(": stuck")));
    }
    // The game's last saves end before their folder goes.
    engine::FileWriter::shared().finish();
    std::filesystem::remove_all(folder);
}

}  // namespace
