/*
 * Launches the application under set conditions and checks what the start leaves behind: the asset
 * folder and scale, the language's texts and title picture, the order of scenes, the tables and
 * the saved progress. The fixture starts nothing by itself, so a test first sets the view, the
 * language or a save, and only then launches or boots. Time comes from the fixture's clock and
 * from frames that the tests run, so that durations can be checked exactly.
 */
#include <gmock/gmock.h>

#include "engine/src/files/Catalogue.h"
#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "engine/src/files/Language.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/scene/Stage.h"
#include "game/src/core/LoadingScene.h"
#include "game/src/core/MainScene.h"
#include "game/src/core/SplashScene.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/money/GainParserCredits.h"
#include "game/src/gameplay/Run.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/Scaler.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {

namespace {

class StartUpTest : public GameTest {
protected:
    StartUpTest() : GameTest(Start::Manual) {}

    // The cast also accepts a class derived from T, and a scene of another type gives null and so
    // false.
    template <class T>
    bool isRunning() const {
        return dynamic_cast<T*>(&scene()) != nullptr;
    }
};

TEST_F(StartUpTest, ChoosesTheAssetSetByTheViewAndScalesItToTheWidth) {
    // The last two rows sit on either side of a limit: a width of 2047 still gets the large set,
    // and 2048 is the first to get xlarge.
    const struct {
        engine::Size view;
        std::string folder;
        float pixelScale;
    } cases[] = {
        {{480, 320}, "small", 0.25f},  {{800, 480}, "medium", 0.375f}, {{960, 640}, "large", 0.5f},
        {{2047, 1536}, "large", 0.5f}, {{2048, 1536}, "xlarge", 1},
    };
    for (const auto& [view, folder, pixelScale] : cases) {
        SCOPED_TRACE(view.width);
        engine::Stage::shared().setViewSize(view);
        m_application.onLaunch();
        // The loop launches several times in one process, so a launch must replace the search
        // path. A folder left from the row before would make two elements and fail here.
        EXPECT_THAT(engine::Files::shared().getSearchPaths(), testing::ElementsAre("exports/resources-" + folder));
        EXPECT_EQ(Scaler::PixelScale, pixelScale);
        // Whichever set was chosen, 1920 converted for that set and then scaled must fill the
        // width of the view, also where the set has no exact size for it, as at 2047.
        EXPECT_FLOAT_EQ(Scaler::Scale * Scaler::getPixelScale(1920), view.width);
        EXPECT_TRUE(engine::Files::shared().find(ResourcesFinder::getFntFilePathNormal()));
        EXPECT_TRUE(engine::Files::shared().find(ResourcesFinder::getFntFilePathSmall()));
    }
}

TEST_F(StartUpTest, EveryLanguageHasItsTextsAndItsTitlePicture) {
    using enum engine::Language;
    // Texts and title have a column each because their codes can differ: English has its texts
    // under en_EN but its picture under en_US.
    const struct {
        engine::Language language;
        std::string texts;
        std::string title;
    } cases[] = {{English, "en_EN", "en_US"},
                 {French, "fr_FR", "fr_FR"},
                 {Italian, "it_IT", "it_IT"},
                 {German, "de_DE", "de_DE"},
                 {Spanish, "es_ES", "es_ES"}};
    for (const auto& [language, texts, title] : cases) {
        engine::setDeviceLanguage(language);
        m_application.onLaunch();
        EXPECT_EQ(engine::Catalogue::shared().getLocale(), texts);
        EXPECT_TRUE(engine::Catalogue::shared().translate("TITLE")) << texts;

        const engine::Node* picture = LoadingScene::create()->getChildren().at(0);
        const auto& sprite = dynamic_cast<const engine::Sprite&>(*picture->getChildren().at(0));
        EXPECT_EQ(sprite.getPictureName(), "splash/titre_" + title + ".png");
        EXPECT_GT(sprite.getContentSize().width, 0) << title;
        EXPECT_FLOAT_EQ(picture->getBoundingBox().size.height, engine::viewSize().height);
    }
}

TEST_F(StartUpTest, ShowsTheSplashForOneSecondThenLoadsInOneFrameAndLogsInSilently) {
    launchApplication();
    ASSERT_TRUE(runUntil([this] { return isRunning<SplashScene>(); }, 10));
    // The wall clock jumps an hour during the splash. The splash must still last its second, so
    // its length may not depend on that clock.
    m_clock.setWallTime(kStartTime + 3600);
    // 58 frames and then at most 4 more bracket the 60 frames of one second.
    runFrames(58);
    EXPECT_TRUE(isRunning<SplashScene>());
    ASSERT_TRUE(runUntil([this] { return isRunning<LoadingScene>(); }, 4));
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::None);

    runFrames();
    EXPECT_TRUE(isRunning<MainScene>());
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::HomeLogo);
    const auto logins = sentTo("facebook", "loginWithUI");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["isWithUI"], false);
}

TEST_F(StartUpTest, TheGamesOwnTablesLoadWithoutAComplaint) {
    boot();
    // Only complaints that mention the tables' folder count here; other error lines are let
    // through.
    EXPECT_THAT(m_errorLines, testing::Each(testing::Not(testing::HasSubstr("config/"))));
    EXPECT_EQ(game().getCurrentMissions().size(), 3u);
    EXPECT_GT(game().getExperienceNeeded(), 0);
    for (int level = 1; level <= game().getLevelMax(); ++level)
        EXPECT_FALSE(game().getItemsByLevel(level).isEmpty()) << level;
}

TEST_F(StartUpTest, ProgressSurvivesAProcessThatDiesWithoutWarning) {
    // ASSERT_EXIT runs this in a child process. The game in the parent never sees these purchases
    // and gains, so what it finds after its own boot can only have come from storage.
    const auto playAndDie = [this] {
        boot();
        game().earnMoney(1000, MONEY_CREDIT);
        game().buyItem(game().getItem(6));
        game().earnExperience(game().getExperienceNeeded());
        game().getRun().newGame();
        game().getCurrentMissions().at(0)->setProgress(1);
        game().getRun().endGame();
        // Once the writes that the game asked for have ended, nothing is left for a clean exit.
        engine::FileWriter::shared().finish();
        // _Exit runs no destructors and no exit handlers, so nothing can be saved at the last
        // moment.
        std::_Exit(0);
    };
    ASSERT_EXIT(playAndDie(), testing::ExitedWithCode(0), "");

    boot();
    const ItemShop* helmet = game().getItem(6);
    EXPECT_EQ(helmet->getState(), ITEM_EQUIPPED);
    EXPECT_EQ(game().getMoney(MONEY_CREDIT),
              1000 - helmet->getPrice(MONEY_CREDIT) + GainParserCredits::getInstance()->getCredits(0));
    EXPECT_EQ(game().getMoney(MONEY_DIAMOND), 4);
    EXPECT_EQ(game().getLevel(), 2);
    EXPECT_EQ(game().getLives(), 29);
    EXPECT_EQ(game().getCurrentMissions().at(0)->getProgress(), 1);
}

TEST_F(StartUpTest, ARefillThatFallsDueInTheBackgroundComesOnTheFirstFrameBack) {
    // The save has to be in place before the boot that reads it.
    writeSave(R"({"cohortvisit_data": {"nbVisites": 1}})");
    boot();
    game().decreaseNumberOfLives();

    m_application.onEnterBackground();
    // The refill falls due here, yet the frame that runs in the background must not grant it: the
    // count stays at 4 until the first frame after the return.
    m_clock.advance(1000);
    runFrames();
    EXPECT_EQ(game().getLives(), 4);

    m_application.onEnterForeground();
    runFrames();
    EXPECT_EQ(game().getLives(), 5);
}

}  // namespace

}  // namespace plumeo
