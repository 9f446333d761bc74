/*
 * Presses the game's buttons by name and checks what follows: the screen that opens, the message
 * sent to a platform service, or which buttons stay visible. Most tests go through show() and
 * screenAfter(), which let a second pass so that transitions are over before anything is compared.
 * Components that no screen lists are put on the stage by showUnlisted().
 */
#include "framework/src/platform/Settings.h"
#include "game/src/components/buttons/NavigationButtons.h"
#include "game/src/components/buttons/ServiceButtons.h"
#include "game/src/gameplay/Run.h"
#include "game/tests/components/ComponentTest.h"

namespace plumeo {
namespace {

using testing::Each;
using testing::IsNull;
using testing::NotNull;

class ButtonsTest : public ComponentTest {
protected:
    /// Shows a component that no screen lists, above the current screen.
    template <class T>
    T& showUnlisted() {
        T& component = *LayerRepository::getInstance()->get<T>();
        component.loadCache();
        scene().addChild(component.getComponent());
        return component;
    }
};

// Goes through a table of buttons, first offline and then online. Coins and diamonds lead to the
// NoInternet screen when offline, while the other buttons open the same screen either way. A
// button that is added to another screen needs that screen in its `listedBy`, or the new place
// goes untested.
TEST_F(ButtonsTest, EachOpensItsScreenFromEveryScreenThatListsItAndBackReturns) {
    const struct {
        const char* button;
        int online;
        int offline;
        std::vector<ClassId> listedBy;
    } cases[] = {
        {"buttonCoinsAction",
         ScreenId::GetCoins,
         ScreenId::NoInternet,
         {classIdOf<ScreenGame>(), classIdOf<ScreenGetDiamonds>(), classIdOf<ScreenHomeLogo>(),
          classIdOf<ScreenHomeScore>(), classIdOf<ScreenShop>()}},
        {"menuDiamonds",
         ScreenId::GetDiamonds,
         ScreenId::NoInternet,
         {classIdOf<ScreenGame>(), classIdOf<ScreenGetCoins>(), classIdOf<ScreenHomeLogo>(),
          classIdOf<ScreenHomeScore>(), classIdOf<ScreenShop>()}},
        {"sendToShop",
         ScreenId::Shop,
         ScreenId::Shop,
         {classIdOf<ScreenGame>(), classIdOf<ScreenGetCoins>(), classIdOf<ScreenGetDiamonds>(),
          classIdOf<ScreenHomeLogo>(), classIdOf<ScreenHomeScore>()}},
        {"pause",
         ScreenId::Settings,
         ScreenId::Settings,
         {classIdOf<ScreenGame>(), classIdOf<ScreenHomeLogo>(), classIdOf<ScreenHomeScore>()}},
        {"menuLives", ScreenId::NoEnergy, ScreenId::NoEnergy, {classIdOf<ScreenGame>()}},
        {"switchScreen", ScreenId::Black, ScreenId::Black, {classIdOf<BlueScreen>()}},
    };
    for (const bool isOnline : {false, true}) {
        setConnected(isOnline);
        for (const auto& [button, online, offline, listedBy] : cases) {
            for (const ClassId screen : listedBy) {
                show(screen);
                const int from = screens().getCurrentScreenId();
                SCOPED_TRACE(testing::Message() << button << " on screen " << from << ", online: " << isOnline);
                EXPECT_EQ(screenAfter(button), isOnline ? online : offline);
                // Has to hold for the NoInternet screen as well, so a failed attempt also leads
                // back to where the player was.
                EXPECT_EQ(screenAfter("back"), from);
            }
        }
    }
}

// The popup lies over the shop and is no screen of its own, so back leads to ScreenShop from the
// packs. The item is selected again in each round because the press before it left the shop.
TEST_F(ButtonsTest, TheBalancesOnTheItemPopupLeadToThePacksAndBackToTheShop) {
    setConnected(true);
    show<ScreenShop>();
    for (const auto& [button, packs] :
         {std::pair{"buttonCoinsAction", ScreenId::GetCoins}, {"menuDiamonds", ScreenId::GetDiamonds}}) {
        game().selectItem(game().getItem(1));
        runSeconds(1);
        EXPECT_EQ(screenAfter(button), packs);
        EXPECT_EQ(screenAfter("back"), ScreenId::Shop);
    }
}

// Five screens are queued, and each press of next must take the one at the front, in the order of
// queueing. Home is then pressed from the last of them, with a history behind it that it has to
// drop.
TEST_F(ButtonsTest, NextWalksTheQueueAndHomeLeavesNoWayBack) {
    screens().queueScreen<ScreenBeatFriend>();
    screens().queueScreen<ScreenWeekResult>();
    screens().queueScreen<ScreenFriendsInvitation>();
    screens().queueScreen<ScreenEndMission>();
    screens().queueScreen<ScreenGame>();
    show<ScreenNewRecord>();
    screens().clearHistory();
    for (const int expected : {ScreenId::BeatFriend, ScreenId::WeekResult, ScreenId::FriendsInvitation,
                               ScreenId::EndMission, ScreenId::Game}) {
        EXPECT_EQ(screenAfter("buttonNextAction"), expected);
    }
    EXPECT_EQ(screenAfter("menuHome"), ScreenId::HomeLogo);

    // Called on the screens directly, with no button involved. With nothing to go back to, the
    // home screen has to stay.
    screens().back();
    runSeconds(1);
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::HomeLogo);
}

// The button rests at 0.06 of the 640 high view, which is 38.4. Its leave animation is checked on
// both sides of its end: no callback after 0.2 seconds, exactly one after 0.3.
TEST_F(ButtonsTest, HomeSlidesInOnceAndOutInAQuarterOfASecond) {
    show<ScreenGame>();
    // Looked up while the button is on screen and kept, because its position is read again after
    // it has left.
    const engine::Node& home = *engine::findVisibleButton("menuHome");
    EXPECT_NEAR(home.getBoundsInView().center().y, 0.06f * 640, 0.01);

    int callbacks = 0;
    LayerRepository::getInstance()->get<ButtonHome>()->animationLeave([&] { ++callbacks; });
    runSeconds(0.2f);
    EXPECT_EQ(callbacks, 0);
    runSeconds(0.1f);
    EXPECT_EQ(callbacks, 1);
    // Even the button's top edge is below the bottom of the view.
    EXPECT_LT(home.getBoundsInView().maxY(), 0);
}

// The first tap sends the share and hides the button, so the second one on the same spot must send
// nothing. Showing the next screen brings the button back.
TEST_F(ButtonsTest, ShareWorksOnceForEachDisplay) {
    logIn();
    for (const ClassId screen : {classIdOf<ScreenNewRecord>(), classIdOf<ScreenNextLevel>(),
                                 classIdOf<ScreenBeatFriend>(), classIdOf<ScreenWeekResult>()}) {
        show(screen);
        // Drops the messages of the login and of the screens before, so that the count covers this
        // display alone.
        sentTo("facebook").clear();
        // Kept as a point, since the button can no longer be looked up by name after the first
        // tap.
        const engine::Point place = engine::findVisibleButton("share")->getBoundsInView().center();
        tap(place);
        tap(place);
        EXPECT_EQ(sentTo("facebook", "share").size(), 1u);
        EXPECT_FALSE(engine::findVisibleButton("share"));
    }
}

TEST_F(ButtonsTest, RestoreAsksTheStore) {
    show<ScreenGetCoins>();
    press("restore");
    show<ScreenGetDiamonds>();
    press("restore");
    EXPECT_EQ(sentTo("billing", "restore").size(), 2u);
}

// The expected address takes in all four promo settings, so a setting left out or swapped with
// another fails the comparison.
TEST_F(ButtonsTest, TheButtonsOfNoScreenWorkToo) {
    show<ScreenNewRecord>();
    qv::Settings& settings = qv::editSettings();
    settings.promoHost = "promo.invalid";
    settings.promoStoreId = "42";
    settings.promoPublisherId = "us";
    settings.promoCampaign = "medal";
    showUnlisted<ButtonMedaillonPromo>();
    press("goPromo");
    EXPECT_EQ(sentTo("network", "openURL").at(0)["url"], "http://promo.invalid/id42?pid=us&c=medal");

    showUnlisted<ButtonMainMenu>();
    EXPECT_EQ(screenAfter("switchMainMenu"), ScreenId::HomeLogo);
    // Unlike menuHome, this button keeps the history, so back still finds the record screen.
    screens().back();
    EXPECT_TRUE(runUntilScreen(ScreenId::NewRecord, 60));
}

// The balances change while the buttons are hidden, so figures kept from before the flight would
// show up as wrong here.
TEST_F(ButtonsTest, TheyHideInFlightAndReturnWithThePresentBalances) {
    // A button that is hidden or absent comes back as null, which is what the matchers below count
    // on.
    const auto buttons = [] {
        std::vector<engine::Node*> found;
        for (const char* name : {"buttonCoinsAction", "menuDiamonds", "menuLives", "menuHome", "pause", "sendToShop"})
            found.push_back(engine::findVisibleButton(name));
        return found;
    };
    spendLivesDownTo(4);
    show<ScreenGame>();
    EXPECT_THAT(buttons(), Each(NotNull()));
    EXPECT_TRUE(showsText("4"));

    launch();
    EXPECT_THAT(buttons(), Each(IsNull()));
    game().earnMoney(777, MONEY_DIAMOND);
    ASSERT_TRUE(runUntil([] { return game().getRun().isGameOver(); }, 20000));

    show<ScreenHomeScore>();
    show<ScreenGame>();
    EXPECT_THAT(buttons(), Each(NotNull()));
    // The last figure is the lives: 4 before the launch, less the one that the flight took.
    for (const int figure : {game().getMoney(MONEY_CREDIT), game().getMoney(MONEY_DIAMOND), 3})
        EXPECT_TRUE(showsText(std::to_string(figure))) << figure;
}

}  // namespace
}  // namespace plumeo
