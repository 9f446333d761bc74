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

struct Listing {
    ClassId screen;
    std::size_t components;
    bool isPopup = false;
};

/// In the order of their ids, from 1.
const Listing kCatalogue[] = {
    {classIdOf<BlueScreen>(), 3},
    {classIdOf<BlackScreen>(), 7},
    {classIdOf<PopupNoInternet>(), 3, true},
    {classIdOf<PopupShopItem>(), 6, true},
    {classIdOf<ScreenBeatFriend>(), 6},
    {classIdOf<ScreenEndMission>(), 5},
    {classIdOf<ScreenFriendsInvitation>(), 4},
    {classIdOf<ScreenGame>(), 13},
    {classIdOf<ScreenGetCoins>(), 9},
    {classIdOf<ScreenGetDiamonds>(), 9},
    {classIdOf<ScreenHomeLogo>(), 7},
    {classIdOf<ScreenHomeScore>(), 7},
    {classIdOf<ScreenNewRecord>(), 8},
    {classIdOf<ScreenNextLevel>(), 9},
    {classIdOf<ScreenNoEnergy>(), 5},
    {classIdOf<ScreenSettings>(), 4},
    {classIdOf<ScreenShop>(), 7},
    {classIdOf<ScreenWeekResult>(), 4},
};

int countPlays(const char* sound) {
    return static_cast<engine::NullAudio&>(engine::Audio::shared()).getPlayCount(ResourcesFinder::getWavFile(sound));
}

// A screen passes over a component that is not registered without a word, so only counting shows one missing.
TEST_F(ScreensTest, AllEighteenAreDisplayedWholeFromTheFortyNineComponents) {
    const LayerRepository& repository = *LayerRepository::getInstance();
    std::set<const ScreenLayerComponent*> neverShown;
    for (const auto& [type, component] : repository.getAll()) neverShown.insert(component.get());
    EXPECT_EQ(neverShown.size(), 49u);

    for (int id = 0; const Listing& listing : kCatalogue) {
        SCOPED_TRACE(testing::Message() << "screen " << ++id);
        show<BlueScreen>();
        const std::size_t covered = listing.isPopup ? scene().getChildren().size() : 0;
        show(listing.screen);

        EXPECT_EQ(screens().getCurrentScreenId(), id);
        EXPECT_EQ(scene().getChildren().size(), covered + listing.components);
        EXPECT_THAT(engine::getVisibleTexts(), Not(Contains("404 NF")));
        EXPECT_THAT(m_errorLines, IsEmpty());
        std::erase_if(neverShown, [](const auto* component) { return component->getLayer() != nullptr; });
    }
    EXPECT_THAT(neverShown,
                UnorderedElementsAre(repository.get<ButtonMainMenu>(), repository.get<ButtonMedaillonPromo>()));
}

// Screens share components and atlases, so one that leaves may take away what another still needs.
TEST_F(ScreensTest, AnyScreenCanFollowAnyOtherAndBeLeftWithoutAPictureGoingMissing) {
    game().selectItem(game().getItem(6));
    for (const Listing& first : kCatalogue) {
        for (const Listing& second : kCatalogue) {
            show(first.screen);
            show(second.screen);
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
