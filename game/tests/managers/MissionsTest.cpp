/*
 * Follows missions from their table row through progress, success, star payment and replacement,
 * and through the save at each stage. Missions are reported to by key, as the game itself does it,
 * and a success stays current until it is validated or finished. Experience serves as the count of
 * paid stars, since the fixture's first level needs more points than the tests ever earn. Many
 * tests load or pull a save in the middle, because stars must be neither lost nor paid twice when
 * the game stops there.
 */
#include <gmock/gmock.h>

#include "game/src/data/missions/Mission.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/gameplay/Run.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/Translation.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {

namespace {

using testing::ElementsAre;

class MissionsTest : public GameTest {
protected:
    MissionsTest() : GameTest(Start::Manual) {
        // With 100 points to the next level no test levels up, so the experience earned equals the
        // stars paid.
        writeConfig("levelsXP.csv", "levels\n1;99;100\n");
        // Every run pays 20 coins whatever its score, so the number of runs can be read from the
        // balance.
        writeConfig("scoring.csv", "scoring\nall;0;999999;20\n");
    }

    /// The first three are on bounces in one game, cones and shop visits. `extraRows` follow a fourth on cones.
    void bootWith(const std::string& extraRows = "") {
        writeConfig("missions.csv",
                    "missions\n"
                    "1;MISSION_BOUNCES;gte;3;1;3\n"
                    "2;MISSION_HITCONE;gte;5;0;2\n"
                    "3;MISSION_HITCONE;gte;9;0;1\n"
                    "4;MISSION_DISPLAYSHOP;eq;2;0;1\n" +
                        extraRows);
        boot();
    }

    static std::vector<int> currentIds() {
        std::vector<int> ids;
        for (const Mission* mission : game().getCurrentMissions()) ids.push_back(mission->getId());
        return ids;
    }
    // Returns a counted reference, so a mission stays alive for a test even after it has left the
    // list.
    static engine::Ref<Mission> current(int index) { return game().getCurrentMissions().at(index); }
    static void report(const char* key, int times) {
        for (int i = 0; i < times; ++i) game().updateMission(key);
        game().checkMissions();
    }

    /// A run that goes nowhere, in which the bird bounces and hits cones.
    void playRun(int bounces, int cones) {
        screens().switchScreen<ScreenGame>(false);
        ASSERT_TRUE(runUntilScreen(ScreenId::Game));
        // The run is started but the bird is never launched, so bounces and cones come only from
        // the reports.
        game().getRun().newGame();
        report(MissionType::BOUNCES, bounces);
        report(MissionType::HITCONE, cones);
        game().getRun().endGame();
        // endGame() may lead to different screens, so the wait is only for the game screen to go
        // away.
        ASSERT_TRUE(runUntil([] { return screens().getCurrentScreenId() != ScreenId::Game; }));
    }
};

TEST_F(MissionsTest, ARowGivesTheTextsThePriceAndTheStars) {
    bootWith();
    report(MissionType::HITCONE, 2);
    // During play the text names what is left, 5 - 2 = 3, and at the end the whole target of 5.
    EXPECT_EQ(current(1)->getDescriptionHUD(), translateReplacing("MISSION_HITCONE", "%d", "3"));
    EXPECT_EQ(current(1)->getDescriptionEnd(), translateReplacing("MISSION_HITCONE", "%d", "5"));
    EXPECT_NE(current(1)->getDescriptionHUD(), current(1)->getDescriptionEnd());
    EXPECT_EQ(current(0)->getTitle(), translate("MISSION_BOUNCES_ONEGAME_TITLE"));
    EXPECT_NE(current(0)->getTitle(), "404 NF");
    EXPECT_EQ(current(0)->getPrice(), 5);
    EXPECT_EQ(current(0)->getStars()->getRealReward(), 3);
}

TEST_F(MissionsTest, NoTwoCurrentMissionsFollowOneStatisticAndAShortRowEndsTheTable) {
    bootWith("5;MISSION_GAMES;gte;1;0\n6;MISSION_SPEED;gte;9;0;1\n");
    EXPECT_THAT(currentIds(), ElementsAre(1, 2, 4));
    EXPECT_EQ(countLogLines("config/missions.csv, line 6"), 1);

    report(MissionType::BOUNCES, 3);
    // The only mission left over is 3, which follows cones like the current mission 2, so there is
    // no replacement and the list shrinks to two.
    EXPECT_EQ(game().validateMission(current(0)), nullptr);
    EXPECT_THAT(currentIds(), ElementsAre(2, 4));
}

TEST_F(MissionsTest, ShopVisitsStopCountingAtTheTarget) {
    bootWith();
    // The mission compares with eq: a third visit that still counted would give 3 and undo the
    // success at 2.
    for (int i = 0; i < 3; ++i) game().goToShop();
    EXPECT_EQ(current(2)->getProgress(), 2);
    EXPECT_TRUE(current(2)->isSuccessful());
}

TEST_F(MissionsTest, ValidatingPaysOnlyTheStarsNotHandedOutYetAndOnlyOnce) {
    bootWith();
    const engine::Ref<Mission> cones = current(1);
    // Not successful yet, so this neither pays nor replaces the mission.
    EXPECT_EQ(game().validateMission(cones), nullptr);

    report(MissionType::HITCONE, 5);
    // One of the two stars counts as handed out already, which leaves one to pay.
    cones->removeReward(1);
    const Mission* replacement = game().validateMission(cones);
    EXPECT_EQ(replacement, current(2));
    EXPECT_EQ(game().validateMission(cones), nullptr);
    // The replacement goes to the end, so the others move up.
    EXPECT_THAT(currentIds(), ElementsAre(1, 4, 3));
    EXPECT_EQ(game().getExperienceEarned(), 1);

    const auto events = sentTo("googleanalytics", "sendEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["label"], "MISSION_HITCONE2");
}

TEST_F(MissionsTest, AValidatedMissionComesBackOnlyWhileFewerThanFifteenAreAvailable) {
    std::string rows;
    // Fifteen more missions, 5 to 19, make nineteen in all.
    for (int id = 5; id < 20; ++id) rows += std::to_string(id) + ";MISSION_BOUNCES;gte;3;0;1\n";
    bootWith(rows);

    for (int i = 0; i < 2; ++i) {
        report(MissionType::BOUNCES, 3);
        game().finishValidMissions();
    }
    // With 5 moved up in its place and three current, fifteen others were still waiting, so
    // mission 1 stays done. After 6 had replaced 5, only fourteen were, so 5 may come back.
    EXPECT_EQ(readSave()["mission_data"]["1"]["state"], Mission::MISSION_DONE);
    EXPECT_EQ(readSave()["mission_data"]["5"]["state"], Mission::MISSION_TODO);
    game().loadWithSaveGame();
    EXPECT_THAT(currentIds(), ElementsAre(2, 4, 6));
}

TEST_F(MissionsTest, SkippingCostsDiamonds) {
    bootWith();
    game().earnMoney(4, MONEY_DIAMOND);
    // Three stars cost 5 diamonds, two cost 3 and one costs 1. Four diamonds are too few here and
    // leave 4 - 3 = 1 after the next purchase.
    EXPECT_FALSE(game().buyMission(current(0)));
    EXPECT_FALSE(current(0)->isSuccessful());
    EXPECT_TRUE(game().buyMission(current(1)));
    EXPECT_TRUE(current(1)->isSuccessful());
    EXPECT_EQ(game().getMoney(MONEY_DIAMOND), 1);
}

TEST_F(MissionsTest, ASkipAndASuccessSurviveARestartButProgressWithinOneGameDoesNot) {
    bootWith();
    report(MissionType::BOUNCES, 2);
    game().earnMoney(1, MONEY_DIAMOND);
    ASSERT_TRUE(game().buyMission(current(2)));
    game().loadWithSaveGame();
    EXPECT_TRUE(current(2)->isSuccessful());
    // Two of three bounces were reported, but they count within one game only and are gone after
    // the restart.
    EXPECT_EQ(current(0)->getProgress(), 0);

    report(MissionType::HITCONE, 5);
    game().loadWithSaveGame();
    EXPECT_THAT(currentIds(), ElementsAre(1, 2, 4));
    game().finishValidMissions();
    // Two stars for the cones and one for the skipped shop visits, both still unpaid when the save
    // was loaded.
    EXPECT_EQ(game().getExperienceEarned(), 3);
}

TEST_F(MissionsTest, ARestartAfterEveryStarNeitherLosesOneNorPaysOneTwice) {
    bootWith();
    report(MissionType::BOUNCES, 3);
    for (int paid = 1; paid <= 3; ++paid) {
        // The reload straight after each star stands for a game that was closed at that moment.
        game().payMissionStar(current(0));
        game().loadWithSaveGame();
        EXPECT_EQ(game().getExperienceEarned(), paid);
        EXPECT_EQ(current(0)->getStars()->getRealReward(), 3 - paid);
    }
    // The stars are used up, so validating pays nothing and only lets the mission go.
    game().validateMission(current(0));
    game().loadWithSaveGame();
    EXPECT_EQ(game().getExperienceEarned(), 3);
    for (const Mission* mission : game().getCurrentMissions()) EXPECT_FALSE(mission->isSuccessful());
}

TEST_F(MissionsTest, AReaderOfStateAndProgressAlonePaysWhatAKillLeftUnsettled) {
    bootWith();
    report(MissionType::BOUNCES, 3);
    game().payMissionStar(current(0));
    game().earnMoney(1, MONEY_DIAMOND);
    ASSERT_TRUE(game().buyMission(current(2)));

    Json::Value save = readSave();
    for (const char* id : {"1", "4"}) {
        // An unsettled success is saved as current with its progress at the target, so state and
        // progress alone are enough to recognise it again.
        EXPECT_EQ(save["mission_data"][id]["state"], Mission::MISSION_CURRENT) << id;
        save["mission_data"][id].removeMember("stars_paid");
    }
    EXPECT_EQ(save["mission_data"]["1"]["progress"].asFloat(), 3);
    EXPECT_EQ(save["mission_data"]["4"]["progress"].asFloat(), 2);

    // Such a reader cannot know of the star paid already, but it loses none.
    pull(save);
    game().checkMissions();
    game().finishValidMissions();
    // One star was paid before the pull. Without stars_paid all three are paid again, and the
    // skipped mission adds one.
    EXPECT_EQ(game().getExperienceEarned(), 1 + 3 + 1);
}

TEST_F(MissionsTest, ASaveThatMarksAnUnsettledMissionByANegativeProgressStillLoads) {
    // Has to be written before the boot, which is what loads it. Mission 1 must come back as a
    // success with two of its three stars paid.
    writeSave(R"({"mission_data": {"1": {"state": 2, "progress": -3}, "2": {"state": 1, "progress": 4}}})");
    bootWith();
    EXPECT_THAT(currentIds(), ElementsAre(1, 2, 4));
    EXPECT_TRUE(current(0)->isSuccessful());
    EXPECT_EQ(current(0)->getStars()->getRealReward(), 1);
    EXPECT_FALSE(current(1)->isSuccessful());
    EXPECT_EQ(current(1)->getProgress(), 4);

    game().saveMissions();
    // Saving moves to the current form: the progress is the target, and the stars have a field of
    // their own.
    EXPECT_EQ(readSave()["mission_data"]["1"], jsonOf(R"({"state": 1, "progress": 3.0, "stars_paid": 2})"));
    game().loadWithSaveGame();
    EXPECT_TRUE(current(0)->isSuccessful());
    EXPECT_EQ(current(0)->getStars()->getRealReward(), 1);
}

TEST_F(MissionsTest, ARunWithoutASuccessSavesTheProgressAndStartsOneGameMissionsOver) {
    bootWith();
    playRun(2, 1);
    playRun(2, 1);
    // Two runs with 2 bounces each would reach the target of 3 if they added up; the ordinary end
    // screen shows that they do not.
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::HomeScore);
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), 40);
    EXPECT_EQ(game().getLives(), 28);

    game().loadWithSaveGame();
    EXPECT_EQ(current(0)->getProgress(), 0);
    // Cones are not tied to one game, so one from each run makes 2.
    EXPECT_EQ(current(1)->getProgress(), 2);

    playRun(3, 0);
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::EndMission);
    screens().next(false);
    EXPECT_TRUE(runUntilScreen(ScreenId::HomeScore));
}

TEST_F(MissionsTest, OnlyTheCoinsThatRunsPayCountAsEarnedByPlaying) {
    writeConfig("missions.csv", "missions\n1;MISSION_GETCREDITSPLAYING;gte;999;0;1\n");
    boot();
    playRun(0, 0);
    game().earnMoney(500, MONEY_CREDIT);
    playRun(0, 0);
    // Two runs at 20 coins each; the 500 from elsewhere are left out.
    EXPECT_EQ(current(0)->getProgress(), 40);
}

TEST_F(MissionsTest, AMissionHeldAcrossAPullStaysReadableButNeitherCostsNorPays) {
    bootWith();
    game().earnMoney(9, MONEY_DIAMOND);
    const engine::Ref<Mission> stale = current(0);
    report(MissionType::BOUNCES, 3);
    // The pull replaces the mission objects, so the held one is no longer current even though its
    // successor has the same id.
    pull(readSave());
    runFrames(2);

    EXPECT_EQ(stale->getId(), 1);
    EXPECT_FALSE(game().isCurrentMission(stale));
    // Nine diamonds would cover the price of 5, so the refusal can only come from the mission
    // being out of date.
    EXPECT_FALSE(game().buyMission(stale));
    EXPECT_EQ(game().validateMission(stale), nullptr);
    EXPECT_EQ(game().getMoney(MONEY_DIAMOND), 9);
    EXPECT_EQ(game().getExperienceEarned(), 0);
}

TEST_F(MissionsTest, ADamagedSaveCannotMakeMoreThanThreeCurrent) {
    writeSave(R"({"mission_data": {"1": {"state": 1}, "2": {"state": 1}, "3": {"state": 1}, "4": {"state": 1}}})");
    bootWith();
    // The first three in order of id are kept, even though 2 and 3 both follow cones: that rule
    // applies when a mission is chosen, not when it is loaded.
    EXPECT_THAT(currentIds(), ElementsAre(1, 2, 3));
}

}  // namespace

}  // namespace plumeo
