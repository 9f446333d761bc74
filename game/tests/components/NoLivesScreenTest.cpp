/*
 * Checks the screen for a player without lives: its countdown, the sale of lives and its hint. The
 * countdown test moves the game's clock forward instead of running the minutes frame by frame, so
 * a quarter of an hour costs a few frames.
 */
#include "engine/src/files/Catalogue.h"
#include "engine/src/files/Files.h"
#include "framework/src/utils/Strings.h"
#include "game/src/components/labels/Captions.h"
#include "game/src/components/widgets/TextBox.h"
#include "game/src/utils/Translation.h"
#include "game/tests/components/ComponentTest.h"

namespace plumeo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class NoLivesScreenTest : public ComponentTest {
protected:
    static const TextBox& hint() { return *findIn<TextBox, LabelMoreLive>().at(0); }

    // Stops the clock one frame early and lets that frame run, so the screen is updated with
    // `seconds` left. The target must be less than the time that remains.
    void waitUntilSecondsLeft(double seconds) {
        m_clock.advance(game().getTimeLeft() - seconds - kFrame);
        runFrames();
    }
};

// With five lives nothing is counted down and the hint is hidden. One life fewer starts a wait of
// 15 minutes, read as "14 : 59" a frame later.
TEST_F(NoLivesScreenTest, CountsDownWhileLivesAreMissingAndGoesBackAtZero) {
    spendLivesDownTo(5);
    show<ScreenNoEnergy>();
    EXPECT_THAT(engine::getVisibleTexts(), Not(Contains(HasSubstr(":"))));
    EXPECT_FALSE(hint().isVisible());

    spendLivesDownTo(4);
    runFrames();
    EXPECT_TRUE(showsText("14 : 59"));
    EXPECT_TRUE(hint().isVisible());
    waitUntilSecondsLeft(65.7);
    // Fractions are dropped: 65.7 seconds are 1 minute and 5. Minutes are padded with a space,
    // seconds with a zero.
    EXPECT_TRUE(showsText(" 1 : 05"));
    waitUntilSecondsLeft(1.2);
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::NoEnergy);
    // 0.9 seconds already count as zero, while 1.2 still counted as one.
    waitUntilSecondsLeft(0.9);
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::HomeLogo);
}

TEST_F(NoLivesScreenTest, SellsFiveLivesForTwoDiamondsAndSendsWhoeverIsShortToGetMore) {
    spendLivesDownTo(0);
    // Brings the balance to exactly 3, whatever the game starts with. The sale leaves 1, too
    // little for another.
    game().earnMoney(3 - game().getMoney(MONEY_DIAMOND), MONEY_DIAMOND);
    show<ScreenNoEnergy>();
    EXPECT_EQ(screenAfter("buyLives"), ScreenId::HomeLogo);
    EXPECT_EQ(game().getLives(), 5);
    EXPECT_EQ(game().getMoney(MONEY_DIAMOND), 1);
    EXPECT_TRUE(showsText("1"));

    for (const bool isOnline : {false, true}) {
        setConnected(isOnline);
        show<ScreenNoEnergy>();
        EXPECT_EQ(screenAfter("buyLives"), isOnline ? ScreenId::GetDiamonds : ScreenId::NoInternet);
        EXPECT_EQ(screenAfter("back"), ScreenId::HomeLogo);
    }
    EXPECT_EQ(game().getLives(), 5);
}

TEST_F(NoLivesScreenTest, APercentSignInTheHintIsShownAsItIs) {
    // A copy of the catalogue with another hint of the same length, so that its offsets hold.
    engine::Catalogue& catalogue = engine::Catalogue::shared();
    const std::string path = catalogue.getLocale() + "/LC_MESSAGES/plumeo.mo";
    const std::string original = translate("POPUP_MORELIFE_DESCRIPTION");
    // A formatting pass would shorten the doubled sign and replace the others, so the exact
    // comparison at the end catches one.
    std::string risky = "100%% sure: %s %d %n";
    risky.resize(original.size(), '!');
    std::filesystem::create_directories((m_folder / "risky" / path).parent_path());
    writeFile("risky/" + path,
              qv::replace(engine::Files::shared().read("localization/" + path).value(), original, risky));
    // Has to come before the screen is shown, as the hint is to be read from the copy.
    catalogue.setLocation("risky");

    show<ScreenNoEnergy>();
    EXPECT_EQ(hint().getText(), risky);
}

}  // namespace
}  // namespace plumeo
