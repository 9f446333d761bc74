#include <set>

#include "engine/src/audio/NullAudio.h"
#include "engine/src/scene/Scene.h"
#include "game/src/components/buttons/NavigationButtons.h"
#include "game/src/components/buttons/ServiceButtons.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/tests/components/ComponentTest.h"

namespace plumeo {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

using ScreensTest = ComponentTest;

/// In the order of their ids, from 1.
const ClassId kCatalogue[] = {
    classIdOf<BlueScreen>(),
    classIdOf<BlackScreen>(),
    classIdOf<PopupNoInternet>(),
    classIdOf<PopupShopItem>(),
    classIdOf<ScreenBeatFriend>(),
    classIdOf<ScreenEndMission>(),
    classIdOf<ScreenFriendsInvitation>(),
    classIdOf<ScreenGame>(),
    classIdOf<ScreenGetCoins>(),
    classIdOf<ScreenGetDiamonds>(),
    classIdOf<ScreenHomeLogo>(),
    classIdOf<ScreenHomeScore>(),
    classIdOf<ScreenNewRecord>(),
    classIdOf<ScreenNextLevel>(),
    classIdOf<ScreenNoEnergy>(),
    classIdOf<ScreenSettings>(),
    classIdOf<ScreenShop>(),
    classIdOf<ScreenWeekResult>(),
};

int countPlays(const char* sound) {
    return static_cast<engine::NullAudio&>(engine::Audio::shared()).getPlayCount(ResourcesFinder::getWavFile(sound));
}

// A screen that lists a class nobody registered says so in the log, so a clean log means the screen is whole. Only the
// week result lacks one: the podium, which the game never registers.
TEST_F(ScreensTest, EachScreenIsShownWholeButTheWeekResultAndEveryComponentButTwoOnOne) {
    const LayerRepository& repository = *LayerRepository::getInstance();
    std::set<const ScreenLayerComponent*> neverShown;
    for (const auto& [type, component] : repository.getAll()) neverShown.insert(component.get());

    for (int id = 0; const ClassId screen : kCatalogue) {
        SCOPED_TRACE(testing::Message() << "screen " << ++id);
        show(screen);

        EXPECT_EQ(screens().getCurrentScreenId(), id);
        EXPECT_THAT(engine::getVisibleTexts(), Not(Contains("404 NF")));
        // The week result lists a podium that this build leaves out, which the debug log names once.
        EXPECT_EQ(countLogLines("screen 18 lists SpecificWeekTournament, which is not a registered component"),
                  id < ScreenId::WeekResult ? 0 : 1);
        EXPECT_THAT(m_errorLines, IsEmpty());
        std::erase_if(neverShown, [](const auto* component) { return component->getLayer() != nullptr; });
    }
    EXPECT_THAT(neverShown,
                UnorderedElementsAre(repository.get<ButtonMainMenu>(), repository.get<ButtonMedaillonPromo>()));
}

// Screens share components and atlases, so one that leaves may take away what another still needs.
TEST_F(ScreensTest, AnyScreenCanFollowAnyOtherAndBeLeftWithoutAPictureGoingMissing) {
    game().selectItem(game().getItem(6));
    show<ScreenWeekResult>();
    for (const ClassId& first : kCatalogue) {
        for (const ClassId& second : kCatalogue) {
            show(first);
            show(second);
            screens().refresh();
            screens().back();
            runSeconds(1);
            screens().refresh();
            ASSERT_THAT(m_errorLines, IsEmpty())
                << "from screen " << &first - kCatalogue + 1 << " to " << &second - kCatalogue + 1;
        }
    }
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
