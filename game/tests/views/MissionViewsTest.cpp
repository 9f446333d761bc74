/*
 * Plays through the two views of the current missions, the panel after a run and the drawer in the
 * game, mostly on small mission and level tables written before the boot. `MissionViewTest` holds
 * what both share: `bootWith` writes the tables, `complete` fulfils missions, and the finders
 * search the layer of the component under test. The tests then run frames and compare mission ids,
 * stars, experience and diamonds. A finished mission is paid star by star in the panel, while the
 * drawer only marks it. Several tests pull another save in the middle of this, after which nothing
 * from the old missions may be paid.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/src/files/Catalogue.h"
#include "game/src/components/Pieces.h"
#include "game/src/data/missions/MissionCSVParser.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/gameplay/Run.h"
#include "game/src/screens/LayerRepository.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/views/missions/SpecificHudMission.h"
#include "game/src/views/missions/SpecificHudMissions.h"
#include "game/src/views/missions/SpecificHudMovingMissions.h"
#include "game/src/views/missions/SpecificMission.h"
#include "game/src/views/missions/SpecificMissions.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Three missions of 1, 2 and 3 stars, which cost 1, 3 and 5 diamonds.
constexpr const char* kFirstMissions =
    "1;MISSION_BOUNCES;gte;1;0;1\n"
    "2;MISSION_HITCONE;gte;1;0;2\n"
    "3;MISSION_GAMES_WORLD2;gte;1;0;3\n";
// These take over the rows as the first three missions are settled. Their targets of 44, 55 and 66
// are out of reach of the single updates sent by `complete`, so they end here only by a skip.
constexpr const char* kLaterMissions =
    "4;MISSION_ROLLHEAD;gte;44;0;1\n"
    "5;MISSION_SENTGIFT;gte;55;0;2\n"
    "6;MISSION_GETLIVES;gte;66;0;3\n";
/// Another device's progress: level 7 with 2 points, 9 diamonds, and the later missions.
constexpr const char* kOtherSave = R"({
    "cohortvisit_data": {"nbVisites": 9}, "account_data": {"plumeoCredit": 0, "diamond": 9},
    "level_data": {"level": 7, "experienceNeeded": 10, "experienceEarned": 2},
    "mission_data": {"4": {"state": 1, "progress": 4}, "5": {"state": 1, "progress": 0},
                     "6": {"state": 1, "progress": 0}}})";

/// Tests one component, whose rows are of the class `Row`.
template <class Component, class Row>
class MissionViewTest : public GameTest {
protected:
    // The boot waits for `bootWith`, since the game reads its tables while it starts.
    MissionViewTest() : GameTest(Start::Manual) {}

    // A level line holds the first level, the last level and the stars that each of them needs:
    // the default asks for ten stars on levels 1 to 99. Both tables begin with a title line, which
    // stands before the data.
    void bootWith(const std::string& missions, const std::string& levels = "1;99;10\n") {
        writeConfig("missions.csv", "missions\n" + missions);
        writeConfig("levelsXP.csv", "levels\n" + levels);
        boot();
    }
    void bootWithSixMissions(const std::string& levels = "1;99;10\n") {
        bootWith(std::string(kFirstMissions) + kLaterMissions, levels);
    }
    // Each type gets one update, which fulfils a target of 1 but leaves a target of 5 open. A type
    // without a current mission changes nothing.
    static void complete(std::initializer_list<const char*> types) {
        for (const char* type : types) game().updateMission(type);
        game().checkMissions();
    }

    /// In drawing order.
    template <class T>
    static std::vector<T*> findAll(engine::Node* root = LayerRepository::getInstance()->get<Component>()->getLayer()) {
        std::vector<T*> found;
        root->forEachInTree([&](engine::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    static Row* row(int index) { return findAll<Row>().at(index); }
    // The card is the row's first child and the part that slides, so its place in the view tells
    // whether the row is in or away.
    static engine::Node* card(int index) { return row(index)->getChildren().front(); }
    /// The id of each row's mission; 0 for an empty row.
    static std::vector<int> shownIds() {
        std::vector<int> ids;
        for (const Row* row : findAll<Row>()) ids.push_back(row->getMission() ? row->getMission()->getId() : 0);
        return ids;
    }
    // Hidden sprites are left out, so the counts are those of what the player sees.
    static std::vector<engine::Sprite*> findShown(const char* frame) {
        std::vector<engine::Sprite*> sprites = findAll<engine::Sprite>();
        std::erase_if(sprites, [&](auto* sprite) { return sprite->getPictureName() != frame || !sprite->isShown(); });
        return sprites;
    }
    // `at` throws if the row has no menu item, as with the row of a finished mission in the
    // drawer.
    void tapSkip(int index) { tap(*findAll<engine::MenuItem>(row(index)).at(0)); }
    static int diamonds() { return game().getMoney(MONEY_DIAMOND); }
};

class MissionPanelTest : public MissionViewTest<SpecificMissions, SpecificMission> {
protected:
    void completeAll() { complete({MissionType::BOUNCES, MissionType::HITCONE, MissionType::GAMES_WORLD2}); }
    // The home score screen is queued first, so that leaving the panel has somewhere to go.
    void showPanel() {
        screens().queueScreen<ScreenHomeScore>();
        screens().switchScreen<ScreenEndMission>(false);
        ASSERT_TRUE(runUntilScreen(ScreenId::EndMission));
    }
    /// Runs frames and tells what happened: '*' for a star credited, and a row's index for its new mission.
    std::string watch(float seconds) {
        std::string events;
        for (float time = 0; time < seconds; time += kFrame) {
            const int experience = game().getExperienceEarned();
            const std::vector<int> ids = shownIds();
            runFrames();
            events.append(game().getExperienceEarned() - experience, '*');
            for (int i = 0; i < 3; ++i) {
                if (shownIds()[i] != ids[i]) events += std::to_string(i);
            }
        }
        return events;
    }
};

TEST_F(MissionPanelTest, RowsAreSettledInTurnAndEachStarLandsOnItsPlace) {
    bootWithSixMissions();
    complete({MissionType::HITCONE, MissionType::GAMES_WORLD2});
    showPanel();
    runFrames();
    EXPECT_TRUE(showsText("LEVEL") && showsText("01"));
    EXPECT_EQ(game().getExperienceEarned(), 1);
    // The first star was credited before the watch. What follows is the second star of row 1 and
    // its new mission, then the three stars of row 2 and its new mission: five stars in all.
    EXPECT_EQ(watch(6), "*1***2");
    EXPECT_GT(row(2)->getPositionX(), 0);
    EXPECT_EQ(watch(2), "");
    EXPECT_THAT(shownIds(), ElementsAre(1, 4, 5));
    EXPECT_NEAR(card(2)->getBoundsInView().center().x, inView(0.5f, 0).x, 0.1f);
    EXPECT_EQ(card(2)->getColor(), engine::kWhite);

    const auto places = findShown(DictionaryComponents::MISSION_STAR_GREY);
    const auto stars = findShown(DictionaryComponents::MISSION_STAR_ORANGE);
    ASSERT_EQ(places.size(), 10u);
    // The cards now show missions 1, 4 and 5 with 1, 1 and 2 stars, which makes the first four;
    // the five that flew come after them in drawing order.
    ASSERT_EQ(stars.size(), 4u + 5u);  // Those on the cards, then those that flew.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(stars[4 + i]->getBoundsInView().minX(), places[i]->getBoundsInView().minX(), 0.1f);
        EXPECT_NEAR(stars[4 + i]->getBoundsInView().minY(), places[i]->getBoundsInView().minY(), 0.1f);
    }
    press("buttonNextAction");
    // Everything was already paid, so leaving adds nothing.
    EXPECT_EQ(game().getExperienceEarned(), 5);
    EXPECT_THAT(m_errorLines, IsEmpty());
}

TEST_F(MissionPanelTest, TheStarThatFillsTheLevelShowsTheNextLevelAndTheRestFollowOnReturn) {
    // Level 1 needs two stars and the finished missions bring 1 + 2 + 3 = 6. The first star of
    // mission 2 therefore fills the level, and four remain for level 2.
    bootWithSixMissions("1;1;2\n2;99;10\n");
    completeAll();
    showPanel();
    ASSERT_TRUE(runUntilScreen(ScreenId::NextLevel));
    runSeconds(2);
    EXPECT_EQ(game().getLevel(), 2);
    EXPECT_EQ(game().getExperienceEarned(), 0);

    press("back");
    EXPECT_TRUE(showsText("02"));
    // On return the rows are filled afresh in the order of the ids, so mission 4, which had
    // followed mission 1, moves to the last row.
    EXPECT_THAT(shownIds(), ElementsAre(2, 3, 4));
    runSeconds(8);
    EXPECT_EQ(game().getExperienceEarned(), 4);
    // Missions 2 and 3 are then settled in the first two rows and make way for 5 and 6.
    EXPECT_THAT(shownIds(), ElementsAre(5, 6, 4));
}

TEST_F(MissionPanelTest, LeavingEarlyPaysTheRestOnceAndSavesEvenWhileAStarFillsTheLevel) {
    // The six stars split into 1 for level 1, 4 for level 2 and 1 left over, hence level 3 with 1
    // star at the end.
    bootWithSixMissions("1;1;1\n2;2;4\n3;99;10\n");
    completeAll();
    showPanel();
    // Level 2 is reached and the panel is still busy, so the rest has to be paid by leaving. The
    // player must land on the queued screen even though a level was filled on the way.
    runFrames(5);
    ASSERT_EQ(game().getLevel(), 2);
    press("buttonNextAction");
    runSeconds(1);
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::HomeScore);

    // Loading the save again shows that the payment was stored and not just held in memory.
    game().loadWithSaveGame();
    EXPECT_EQ(game().getLevel(), 3);
    EXPECT_EQ(game().getExperienceEarned(), 1);
    EXPECT_EQ(readSave()["mission_data"]["4"]["state"], Mission::MISSION_CURRENT);
    EXPECT_THAT(m_errorLines, IsEmpty());
}

TEST_F(MissionPanelTest, ARowWithoutASuccessorStaysAwayAndAnEmptyRowStaysEmpty) {
    bootWith("1;MISSION_BOUNCES;gte;1;0;1\n");
    completeAll();
    showPanel();
    runSeconds(5);
    // With no mission to follow, the row keeps its old mission, but its card stays beyond the left
    // edge. The two rows that never had one keep an empty card.
    EXPECT_THAT(shownIds(), ElementsAre(1, 0, 0));
    EXPECT_LT(card(0)->getBoundsInView().maxX(), 0);
    EXPECT_THAT(card(1)->getChildren(), IsEmpty());
    EXPECT_EQ(game().getExperienceEarned(), 1);
    EXPECT_EQ(sentTo("googleanalytics", "sendEvent").size(), 1u);
}

TEST_F(MissionPanelTest, ASkipIsPaidOnceAndWaitsItsTurnOrSendsThePlayerForDiamonds) {
    bootWithSixMissions();
    game().earnMoney(7, MONEY_DIAMOND);
    complete({MissionType::GAMES_WORLD2});
    showPanel();
    tapSkip(1);
    tapSkip(1);
    // Row 2 was finished first, so its two remaining stars and its change come before the two
    // stars of the skipped row 1. The second tap costs nothing: 7 diamonds less 3 leave 4.
    EXPECT_EQ(watch(8), "**2**1");
    EXPECT_EQ(diamonds(), 4);

    // Row 2 now holds mission 4, whose single star costs 1 diamond. Mission 6, which follows it,
    // costs 5, more than the 3 that are left.
    tapSkip(2);
    runSeconds(4);
    EXPECT_EQ(diamonds(), 3);
    ASSERT_THAT(shownIds(), ElementsAre(1, 5, 6));

    tapSkip(2);
    ASSERT_TRUE(runUntilScreen(ScreenId::GetDiamonds, 30));
    EXPECT_EQ(diamonds(), 3);
    screens().back();
    EXPECT_THAT(shownIds(), ElementsAre(1, 5, 6));
    // Coming back from the diamonds must not start the refused skip after all.
    EXPECT_EQ(watch(1), "");
}

TEST_F(MissionPanelTest, APullInAnyStepEndsTheOldMissionsPayAndTheNewOnesCanBeSkipped) {
    bootWithSixMissions("1;1;2\n2;99;10\n");
    const Json::Value newPlayer = readSave();
    showPanel();
    // In a flight, a slide out, a slide in, and the flight that fills the level.
    for (const float seconds : {0.2f, 1.f, 2.f, 2.8f}) {
        SCOPED_TRACE(seconds);
        // Each round starts over from the new player's save, pulled while the settings cover the
        // panel, so that the panel begins its payments on return.
        screens().switchScreen<ScreenSettings>(true);
        pull(newPlayer);
        completeAll();
        screens().back();
        runSeconds(seconds);
        // Level 1 needs two stars, and only the last of the four moments comes after the second
        // star has been credited.
        ASSERT_EQ(game().getLevel(), seconds > 2.5f ? 2 : 1);

        pull(kOtherSave);
        EXPECT_TRUE(showsText("07"));
        // Level 7 has 2 of its 10 stars, so 8 places stay grey. A star of the old missions that
        // still landed would raise the experience above 2.
        EXPECT_EQ(findShown(DictionaryComponents::MISSION_STAR_GREY).size(), 8u);
        runSeconds(4);
        ASSERT_EQ(screens().getCurrentScreenId(), ScreenId::EndMission);
        EXPECT_THAT(shownIds(), ElementsAre(4, 5, 6));
        EXPECT_EQ(game().getExperienceEarned(), 2);
    }
    tapSkip(1);
    // The skip shows that the panel is not stuck after the pulls: mission 5 costs 3 of the 9
    // diamonds and pays its two stars.
    EXPECT_EQ(watch(4), "**1");
    EXPECT_EQ(diamonds(), 6);
}

TEST_F(MissionPanelTest, APullOfTheSaveAsItStandsPaysTheRemainingStarAndNoOtherAgain) {
    bootWithSixMissions();
    complete({MissionType::GAMES_WORLD2});
    showPanel();
    ASSERT_TRUE(runUntil([] { return game().getExperienceEarned() == 2; }));
    // The mission has paid two of its three stars when its own save comes back. Paying it from the
    // start would end at 5 instead of 3.
    pull(readSave());
    runSeconds(4);
    press("buttonNextAction");
    EXPECT_EQ(game().getExperienceEarned(), 3);
}

TEST_F(MissionPanelTest, AStarThatFindsTheBarFullFliesToItsEndAndRaisesTheLevel) {
    // 12 stars where 10 are needed leave no free place in the bar, so the star has no grey one to
    // land on. Its flight must still end, or the level would never rise.
    writeSave(R"({"level_data": {"level": 1, "experienceNeeded": 10, "experienceEarned": 12}})");
    bootWithSixMissions();
    complete({MissionType::BOUNCES});
    showPanel();
    EXPECT_TRUE(runUntilScreen(ScreenId::NextLevel, 60));
}

class MissionDrawerTest : public MissionViewTest<SpecificHudMissions, SpecificHudMission> {
protected:
    // The extra half second lets the game screen settle before places are measured or buttons
    // pressed.
    void showGame() {
        screens().switchScreen<ScreenGame>(false);
        ASSERT_TRUE(runUntilScreen(ScreenId::Game));
        runSeconds(0.5f);
    }
    static SpecificHudMovingMissions* drawer() { return findAll<SpecificHudMovingMissions>().at(0); }
    void tapHeader() { press(DictionaryMenu::MISSION_HUD); }
    void openDrawer() {
        tapHeader();
        runSeconds(0.3f);
    }
};

TEST_F(MissionDrawerTest, TheHeaderAndTheTabSlideTheDrawerFromWhereverItIs) {
    // The first mission gets one of its five bounces and stays open, the second is finished, and
    // the third row has no mission.
    bootWith("1;MISSION_BOUNCES;gte;5;0;1\n2;MISSION_HITCONE;gte;1;0;2\n");
    complete({MissionType::BOUNCES, MissionType::HITCONE});
    showGame();
    const std::string leftToDo = game().getCurrentMissions()[0]->getDescriptionHUD();
    const float closedY = drawer()->getPositionY();
    EXPECT_FALSE(showsText(leftToDo));

    openDrawer();
    // The drawer opens towards lower y, by 0.8 of the view's height.
    EXPECT_NEAR(drawer()->getPositionY(), closedY - inView(0, 0.8f).y, 0.1f);
    EXPECT_TRUE(showsText(leftToDo));
    EXPECT_THAT(shownIds(), ElementsAre(1, 2, 0));
    EXPECT_TRUE(drawer()->isShownAt({card(0)->getBoundsInView().maxX(), inView(0, 0.5f).y}));
    // A finished mission shows a check mark and no longer offers a skip.
    EXPECT_THAT(findAll<engine::MenuItem>(row(1)), IsEmpty());
    EXPECT_EQ(findShown(DictionaryComponents::MISSION_CHECK).size(), 1u);

    press(DictionaryMenu::MISSION_HUD_ORANGE);
    runSeconds(0.3f);
    EXPECT_FALSE(row(0)->isShown());

    tapHeader();
    runFrames(4);
    // The second tap comes while the drawer is still opening. It must turn round where it is: four
    // frames later it lies above the turning point but has not jumped to its closed place.
    tapHeader();
    const float turnY = drawer()->getPositionY();
    runFrames(4);
    EXPECT_GT(drawer()->getPositionY(), turnY);
    EXPECT_LT(drawer()->getPositionY(), closedY);
    // The rows stay visible for as long as the drawer is moving and are hidden once it has closed.
    EXPECT_TRUE(row(0)->isShown());
    runSeconds(0.3f);
    EXPECT_NEAR(drawer()->getPositionY(), closedY, 0.1f);
    EXPECT_FALSE(row(0)->isShown());
    EXPECT_THAT(m_errorLines, IsEmpty());
}

TEST_F(MissionDrawerTest, TheHudIsHiddenFromTheLaunchUntilTheNextGame) {
    bootWithSixMissions();
    showGame();
    ASSERT_TRUE(drawer()->isShown());
    drag(inView(0.4f, 0.3f), inView(0.7f, 0.6f), 0.15f);
    ASSERT_TRUE(runUntil([] { return game().getRun().isLaunched(); }));
    EXPECT_FALSE(drawer()->isShown());

    ASSERT_TRUE(runUntil([] { return screens().getCurrentScreenId() != ScreenId::Game; }));
    showGame();
    EXPECT_TRUE(drawer()->isShown());
}

TEST_F(MissionDrawerTest, TheStarsKeepClearOfTheLevelInALargeView) {
    // The size is set before the boot, so that the layout is made for it.
    engine::Stage::shared().setViewSize({1920, 1080});
    bootWithSixMissions();
    showGame();
    const engine::Rect firstStar = findShown(DictionaryMenu::MISSION_STAR_GREY).at(0)->getBoundsInView();
    const std::vector<engine::Label*> labels = findAll<engine::Label>();
    // Makes sure that the last label is the level before its edge is compared with the first star.
    ASSERT_EQ(labels.back()->getText(), "01");
    EXPECT_LT(labels.back()->getBoundsInView().maxX(), firstStar.minX());
}

TEST_F(MissionDrawerTest, EveryMissionOfTheGameHasAnIconAndATextThatStaysAboveTheCheckMark) {
    // A plain boot, without the small tables, since the test is about the game's own missions.
    boot();
    showGame();
    for (const char* locale : {"en_EN", "de_DE", "es_ES", "fr_FR", "it_IT"}) {
        engine::Catalogue::shared().setLocale(locale);
        for (qv::QVMission* mission : MissionCSVParser(game()).getMissions()) {
            // One row is filled with each mission in turn, in each language. More than two lines
            // of text would reach the check mark; the icons are covered only by the error log,
            // which must stay empty.
            row(0)->prepare(static_cast<Mission*>(mission));
            const engine::Label* description = findAll<engine::Label>(row(0)).front();
            EXPECT_LE(description->getLines().size(), 2u) << description->getText();
        }
    }
    EXPECT_THAT(m_errorLines, IsEmpty());
}

TEST_F(MissionDrawerTest, TheExperienceBarShrinksItsStarsFromTwentyFourOn) {
    const struct {
        std::vector<int> lines;
        float factor;
    } levels[] = {{{8}, 1}, {{8, 8}, 1}, {{8, 8, 7}, 1}, {{12, 12}, 2.f / 3}, {{20, 20}, 0.4f}, {{}, 1}};
    bootWith(kFirstMissions, "1;1;8\n2;2;16\n3;3;23\n4;4;24\n5;5;40\n");
    for (const auto& level : levels) {
        SCOPED_TRACE(game().getLevel());
        showGame();
        // Stars of one line have the same height, so the map counts them line by line, from the
        // greatest height down.
        std::map<float, int, std::greater<>> starsAtHeight;
        for (const engine::Sprite* star : findShown(DictionaryMenu::MISSION_STAR_GREY)) {
            ++starsAtHeight[star->getPositionY()];
            EXPECT_FLOAT_EQ(star->getScale(), level.factor);
        }
        std::vector<int> lines;
        for (const auto& [height, count] : starsAtHeight) lines.push_back(count);
        EXPECT_THAT(lines, ElementsAreArray(level.lines));

        // Earning exactly what the level needs raises it by one. Leaving for the settings makes
        // the next `showGame` enter the game again with the new level.
        game().earnExperience(game().getExperienceNeeded());
        screens().switchScreen<ScreenSettings>(false);
        ASSERT_TRUE(runUntilScreen(ScreenId::Settings));
    }
}

TEST_F(MissionDrawerTest, ASkipIsPaidOnceAndCreditsNothingYetOrSendsThePlayerForDiamonds) {
    bootWithSixMissions();
    game().earnMoney(7, MONEY_DIAMOND);
    showGame();
    openDrawer();
    tapSkip(1);
    tapSkip(1);
    runSeconds(1);
    // The two taps cost 3 diamonds once. The mission counts as successful at once, but its stars
    // are not credited in the drawer, so the experience stays at 0.
    EXPECT_EQ(diamonds(), 4);
    EXPECT_TRUE(showsText("4"));
    EXPECT_TRUE(row(1)->getMission()->isSuccessful());
    EXPECT_EQ(findShown(DictionaryComponents::MISSION_CHECK).size(), 1u);
    EXPECT_EQ(game().getExperienceEarned(), 0);

    // Mission 3 costs 5 diamonds and only 4 are left.
    tapSkip(2);
    ASSERT_TRUE(runUntilScreen(ScreenId::GetDiamonds, 60));
    EXPECT_EQ(diamonds(), 4);
    screens().back();
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::Game);
}

TEST_F(MissionDrawerTest, APullRefillsTheOpenDrawerAndCancelsAPressUnderWay) {
    bootWithSixMissions();
    showGame();
    openDrawer();
    tapSkip(0);
    // The pull comes straight after the tap, before the skip is paid. All 9 diamonds of the pulled
    // save must remain, or the press would have bought a skip for a mission that is no longer
    // there.
    pull(kOtherSave);
    runSeconds(1);
    EXPECT_EQ(diamonds(), 9);
    EXPECT_TRUE(showsText("07"));
    EXPECT_THAT(shownIds(), ElementsAre(4, 5, 6));
    EXPECT_EQ(findShown(DictionaryMenu::MISSION_STAR_GREY).size(), 8u);

    tapSkip(2);
    runSeconds(1);
    // A new press works again: mission 6 has three stars and costs 5 of the 9 diamonds.
    EXPECT_EQ(diamonds(), 4);
    EXPECT_TRUE(game().getCurrentMissions()[2]->isSuccessful());
}

TEST_F(MissionDrawerTest, BeneathAPopupItTakesNoTouchAndCatchesUpWithAPullAfterwards) {
    bootWithSixMissions();
    showGame();
    screens().switchScreen<PopupNoInternet>(true);
    tapHeader();
    EXPECT_TRUE(drawer()->isClosed());

    // The pull arrives while the popup covers the drawer, so the rows have to show the new
    // missions once the drawer is opened.
    pull(kOtherSave);
    screens().back();
    openDrawer();
    EXPECT_FALSE(drawer()->isClosed());
    EXPECT_THAT(shownIds(), ElementsAre(4, 5, 6));
}

}  // namespace
}  // namespace plumeo
