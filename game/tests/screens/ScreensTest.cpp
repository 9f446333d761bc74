#include "engine/src/audio/NullAudio.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {
namespace {

using ScreensTest = GameTest;

int countPlays(const char* sound) {
    return static_cast<engine::NullAudio&>(engine::Audio::shared()).getPlayCount(ResourcesFinder::getWavFile(sound));
}

TEST_F(ScreensTest, AFanfareIsHeardWhenItsScreenIsShownAndNotAtStartUp) {
    EXPECT_EQ(countPlays("defi") + countPlays("lv-up"), 0);

    screens().switchScreen<ScreenEndMission>(false);
    ASSERT_TRUE(runUntilScreen(ScreenId::EndMission));
    EXPECT_EQ(countPlays("defi"), 1);
    EXPECT_EQ(countPlays("lv-up"), 0);

    screens().switchScreen<ScreenNextLevel>(true);
    ASSERT_TRUE(runUntilScreen(ScreenId::NextLevel));
    EXPECT_EQ(countPlays("lv-up"), 1);
}

}  // namespace
}  // namespace plumeo
