/*
 * Drives the whole game through its save file. Tests either change the player through game() and
 * read the file back with readSave(), or hand a JSON save to pull() and look at what the game
 * makes of it. A player is compared as one line of text from describePlayer(), so a difference in
 * any listed value shows in the failure message. The later tests turn to the cloud side: the
 * version number and progress stamps of the user data document, and what is pushed. The last ones
 * feed damaged, outdated or repeated saves and expect a game that still plays.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/src/files/Files.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudSynchronization.h"
#include "framework/src/utils/Strings.h"
#include "game/src/data/SaveGame.h"
#include "game/src/data/items/Consumable.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/missions/MissionCSVParser.h"
#include "game/src/data/money/InAppProduct.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/backdrop/BackgroundManager.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/src/screens/Screens.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {

namespace {

// Ids as getItem() takes them. In the save the same two items go by name, "bike_helmet" and
// "super_vara", as the stored format test shows.
constexpr int kHelmet = 6;
constexpr int kSuperVara = -42;

class SaveGameTest : public GameTest {
protected:
    /// What the player has, in a form that can be compared.
    static std::string describePlayer() {
        // The wording and order matter: ReadsTheStoredFormat compares the start of this text with
        // a literal, so a value added before the missions has to be added there too.
        std::ostringstream text;
        text << game().getMoney(MONEY_CREDIT) << " coins, " << game().getMoney(MONEY_DIAMOND) << " diamonds, "
             << game().getLives() << " lives, level " << game().getLevel() << "+" << game().getExperienceEarned()
             << ", best " << game().getBestScore() << "/" << game().getPreviousBestScore() << ", helmet "
             << game().getItem(kHelmet)->getState() << ", super shots "
             << static_cast<Consumable*>(game().getItem(kSuperVara))->getNumberOfUses();
        // Only current missions are listed, so finishing or replacing one changes the text even
        // when nothing else does.
        for (const Mission* mission : game().getCurrentMissions())
            text << ", " << mission->getId() << ":" << mission->getProgress();
        return text.str();
    }

    void setDate(int year, int month, int day) {
        // Noon keeps the date stable. tm_isdst stays 0, so where summer time applies mktime may
        // move the result by an hour, which from midnight could change the day but from 12:00
        // cannot. tm counts years from 1900 and months from 0, hence the subtractions.
        std::tm noon = {};
        noon.tm_year = year - 1900;
        noon.tm_mon = month - 1;
        noon.tm_mday = day;
        noon.tm_hour = 12;
        m_clock.setWallTime(static_cast<double>(std::mktime(&noon)));
    }
};

TEST_F(SaveGameTest, AFirstStartIsRecordedAndItsGiftOfLivesIsSavedAndNotRepeated) {
    EXPECT_EQ(game().getLives(), 30);
    const Json::Value save = readSave();
    EXPECT_EQ(save["start_device"], "Android");
    EXPECT_THAT(save["cohortvisit_data"]["identifiant"].asString(), testing::MatchesRegex("2026-M01-W02-D01[45]"));
    EXPECT_NEAR(save["cohortvisit_data"]["date_register"].asDouble(), kStartTime, 3);

    // A second load of the same file counts as a second visit, yet the lives must stay at 30
    // rather than grow by another gift.
    game().loadWithSaveGame();
    EXPECT_EQ(game().getLives(), 30);
    EXPECT_EQ(readSave()["cohortvisit_data"]["nbVisites"], 2);
}

TEST_F(SaveGameTest, WhatChangesThroughTheFacadeIsInTheFileAtOnce) {
    // Each state is kept twice, as text and as the save read from disk. No step below asks for a
    // save, so a change that a call leaves unwritten would be missing from veteranSave and show up
    // when that copy is pulled.
    const std::string newPlayer = describePlayer();
    const Json::Value newSave = readSave();
    game().earnMoney(1000, MONEY_CREDIT);
    ASSERT_TRUE(game().buyItem(game().getItem(kHelmet)));
    game().giveItem(kSuperVara, 3);
    ASSERT_TRUE(game().useConsumable(static_cast<Consumable*>(game().getItem(kSuperVara))));
    // One point more than needed carries the player past the level boundary, so the level and the
    // remaining experience both change.
    game().earnExperience(game().getExperienceNeeded() + 1);
    game().decreaseNumberOfLives();
    game().getCurrentMissions()[0]->setProgress(0.5f);
    game().finishValidMissions();
    const std::string veteran = describePlayer();
    const Json::Value veteranSave = readSave();
    // Without this check the comparisons below could pass simply because nothing had changed.
    ASSERT_NE(veteran, newPlayer);

    // Pulling the older copy first proves that a pull replaces the state, also downwards. Pulling
    // the later one then has to bring back everything from the file alone.
    pull(newSave);
    EXPECT_EQ(describePlayer(), newPlayer);
    pull(veteranSave);
    EXPECT_EQ(describePlayer(), veteran);
}

TEST_F(SaveGameTest, ReadsTheStoredFormat) {
    // Mission 1 has state 2 and counts as done, so it is absent from the text; mission 2 has state
    // 1 and opens the list as "2:42.5". The three uses come from consumable_data, while the 0 in
    // item_data is a separate value.
    pull(R"({"cohortvisit_data": {"nbVisites": 9}, "account_data": {"plumeoCredit": 120, "diamond": 7},
             "game_data": {"lives": 8, "life_time": 0, "current_best_score": {"best_score": 640, "week": 3},
                           "previous_best_score": {"best_score": 510, "week": 2}},
             "item_data": {"bike_helmet": 1, "super_vara": 0}, "consumable_data": {"super_vara": 3},
             "level_data": {"level": 6, "experienceEarned": 99, "experienceNeeded": 1},
             "mission_data": {"1": {"state": 2}, "2": {"state": 1, "progress": 42.5}}})");
    // Only the beginning is compared, because other current missions follow mission 2.
    EXPECT_THAT(describePlayer(), testing::StartsWith("120 coins, 7 diamonds, 8 lives, level 6+99, best 640/510, "
                                                      "helmet 1, super shots 3, 2:42.5, "));
    // The stored experienceNeeded of 1 must not be taken over: the game has to report a larger
    // need.
    EXPECT_GT(game().getExperienceNeeded(), 1);
    EXPECT_EQ(game().getNbMissionDone(), 1);
}

TEST_F(SaveGameTest, RecordsOfANewerVersionStayWholeThroughRunsSavesAndPushes) {
    // A newer version's item, worn, its consumable, and its mission, current.
    const Json::Value newer = jsonOf(R"({"item_data": {"hoverboard_2030": 1}, "consumable_data": {"hoverboard_fuel": 4},
                                         "mission_data": {"99999": {"state": 1, "progress": 7.5, "later": "kept"}}})");
    // This copy also carries a field and a section that the game does not know, in order to check
    // unknown data at every depth: a record, a field beside known ones, and a whole section.
    Json::Value copy = jsonOf(R"({"account_data": {"plumeoCredit": 1000, "bonus": "kept"},
                                  "future_data": {"x": [1, {"y": null}]}, "item_data": {"bike_helmet": 1}})");
    const auto expectNewerRecordsIn = [&newer](const Json::Value& save) {
        for (const std::string& section : newer.getMemberNames()) {
            for (const std::string& name : newer[section].getMemberNames()) {
                EXPECT_EQ(save[section][name], newer[section][name]) << section << " " << name;
            }
        }
    };
    const auto describeEquipment = [] {
        std::vector<int> worn;
        for (int index = 0; index < game().getRun().getNumberPlumeoItemEquiped(); ++index) {
            worn.push_back(game().getRun().getPlumeoItemEquiped(index)->getId());
        }
        return worn;
    };
    // The first pull, without the newer records, sets the baseline for player and equipment that
    // the second pull must reproduce.
    pull(copy);
    runFrames(3);
    const std::vector<int> known = describeEquipment();
    const std::string player = describePlayer();
    // Records are merged one by one. Assigning whole sections would drop bike_helmet from
    // item_data, and the check for a worn helmet would fail.
    for (const std::string& section : newer.getMemberNames()) {
        for (const std::string& name : newer[section].getMemberNames()) copy[section][name] = newer[section][name];
    }
    pull(copy);
    runFrames(3);

    // The game plays with what it knows, as it would without the newer records: three missions of its tables, and
    // its own items on the bird.
    EXPECT_EQ(describePlayer(), player);
    ASSERT_EQ(game().getCurrentMissions().size(), 3u);
    for (const Mission* mission : game().getCurrentMissions()) EXPECT_NE(mission->getId(), 99999);
    EXPECT_EQ(describeEquipment(), known);
    EXPECT_THAT(known, testing::Contains(kHelmet));
    // From here on the calls write to many sections of the save, since any of them could drop a
    // record that it does not recognise.
    game().getRun().newGame();
    game().getRun().endGame();
    game().giveItem(kSuperVara, 3);
    ASSERT_TRUE(game().useConsumable(static_cast<Consumable*>(game().getItem(kSuperVara))));
    game().earnExperience(game().getExperienceNeeded() + 1);
    game().finishValidMissions();
    // The screens that list items and missions: the shop, the missions of a run, the end of a mission, a new level.
    const auto visit = [&]<class... Screens>() { ((screens().switchScreen<Screens>(true), runSeconds(2)), ...); };
    // The screen types cannot be deduced from arguments, so the call operator has to be named to
    // pass them. The fold visits them in the order listed, which is why NextLevel is the screen
    // left at the end.
    visit.operator()<ScreenShop, ScreenGame, ScreenEndMission, ScreenNextLevel>();
    EXPECT_EQ(screens().getCurrentScreenId(), ScreenId::NextLevel);
    game().loadWithSaveGame();

    const Json::Value save = readSave();
    expectNewerRecordsIn(save);
    EXPECT_EQ(save["account_data"]["bonus"], "kept");
    EXPECT_EQ(save["future_data"], copy["future_data"]);
    EXPECT_EQ(game().getLevel(), 2);

    PlumeoCloudConnector::sharedConnector()->doPush();
    const std::vector<Json::Value> pushes = takeCloudCalls("pushData");
    ASSERT_EQ(pushes.size(), 1u);
    // The "data" field of the push is itself JSON text, so it is parsed a second time before the
    // records are compared.
    expectNewerRecordsIn(jsonOf(pushes[0]["data"].asString()));
}

TEST_F(SaveGameTest, ASaveOfEveryItemAndMissionIsFarWithinWhatAPullTakes) {
    Json::Value full = readSave();
    // Each item gets an entry in both sections, consumable or not, with the largest int as its
    // count. That makes the save larger than ordinary play would.
    for (const auto& [id, item] : game().getItems()) {
        full["item_data"][item->getName()] = ITEM_BOUGHT;
        full["consumable_data"][item->getName()] = std::numeric_limits<int>::max();
    }
    // The parser supplies the missions of the tables, whereas getCurrentMissions() would give only
    // the few in play.
    for (const qv::QVMission* mission : MissionCSVParser(game()).getMissions()) {
        full["mission_data"][std::to_string(mission->getId())] =
            jsonOf(R"({"state": 1, "progress": 1234567.5, "stars_paid": 1000})");
    }
    pull(full);
    // What is measured is the save read back after the pull. A quarter of the limit leaves room
    // for the tables to grow.
    EXPECT_LT(qv::json::compact(readSave()).size(), qv::QVCloudSynchronization::kMaxPulledCopyBytes / 4);
}

TEST_F(SaveGameTest, EachSaverIsOneChangeForTheCloud) {
    auto& save = dynamic_cast<SaveGame&>(*PlumeoCloudConnector::sharedConnector()->getUserDataDocument());
    const int version = save.getCloudVersion();
    save.saveLevel(2, 3, 1);
    save.saveLives(4, 99);
    save.saveGameData(game());
    // A newly built SaveGame is asked, not the document that was just changed, so the count is the
    // stored one. Three savers give exactly three steps, including saveGameData(), which is handed
    // the whole game.
    EXPECT_EQ(SaveGame().getCloudVersion(), version + 3);
}

TEST_F(SaveGameTest, APaymentAndWhatItBuysReachTheFileInOneWrite) {
    // Writes are counted by a log line, after clearing the earlier ones. If the text of that
    // message changes, the counts here drop to 0 and the test fails.
    const auto countWrites = [this](const std::function<void()>& operation) {
        m_logLines.clear();
        operation();
        return countLogLines("QVCloudUserDataDocument m_ZPID");
    };
    game().earnMoney(1000, MONEY_CREDIT);
    EXPECT_EQ(countWrites([] { game().buyItem(game().getItem(kHelmet)); }), 1);
    EXPECT_EQ(countWrites([] { game().earnExperience(game().getExperienceNeeded()); }), 1);
    EXPECT_EQ(countWrites([] { game().buyLives(); }), 1);
    EXPECT_EQ(countWrites([] { game().buyMission(game().getCurrentMissions()[0]); }), 1);
    EXPECT_EQ(countWrites([] { game().payMissionStar(game().getCurrentMissions()[0]); }), 1);
}

TEST_F(SaveGameTest, OnlyWhatThePlayerEarnsOrPaysForIsMarkedAsProgress) {
    const auto& save = *PlumeoCloudConnector::sharedConnector()->getUserDataDocument();
    game().earnMoney(1000, MONEY_CREDIT);
    game().earnMoney(20, MONEY_DIAMOND);
    const auto pack = engine::makeRef<InAppProduct>("pack");
    struct Case {
        const char* name;
        std::function<void()> act;
        bool isProgress;
    };
    // The cases run in this order on one player, so money spent by one is gone for the next; the
    // coins and diamonds earned above have to last for all of them.
    const Case cases[] = {
        {"a run", [] { game().getRun().newGame(), game().getRun().endGame(); }, true},
        {"an item", [] { game().buyItem(game().getItem(kHelmet)); }, true},
        {"lives", [] { game().buyLives(); }, true},
        {"a pack", [&] { game().finishPurchasePack(pack, MONEY_DIAMOND); }, true},
        {"a skip", [] { game().buyMission(game().getCurrentMissions()[0]); }, true},
        {"a star", [] { game().payMissionStar(game().getCurrentMissions()[0]); }, true},
        {"a validation", [] { game().validateMission(game().getCurrentMissions()[0]); }, true},
        {"the gift for connecting", [] { logIn(); }, true},
        // A pulled copy may overwrite these, since the game makes them again after it.
        {"the default world",
         [] {
             game().unequipItem(BackgroundManager::kDefaultWorldId);
             game().getRun().getWorldEquiped();
         },
         false},
    };
    // Progress and version are read afresh before each act, so a case answers only for its own
    // change. The version must rise every time, otherwise an act that did nothing would pass as
    // "not progress".
    for (const Case& c : cases) {
        const auto progress = save.getProgress();
        const int version = save.getCloudVersion();
        c.act();
        EXPECT_GT(save.getCloudVersion(), version) << c.name;
        EXPECT_EQ(save.getProgress() != progress, c.isProgress) << c.name;
    }
}

TEST_F(SaveGameTest, AWriterThatDoesNotStampShowsItsProgressButNotItsUpkeep) {
    game().earnMoney(1000, MONEY_CREDIT);
    game().buyItem(game().getItem(kHelmet));
    const auto& save = *PlumeoCloudConnector::sharedConnector()->getUserDataDocument();
    const Json::Value saved = (*save.getDocument())[qv::QVCloudUserDataDocument::kUserDataKey];
    // progressOf() works from the data it is given, so it can judge a copy whose writer left no
    // stamps.
    const auto stamps = save.progressOf(saved);
    const struct {
        const char* name;
        std::function<void(Json::Value&)> change;
        bool isProgress;
    } cases[] = {
        {"coins", [](Json::Value& data) { data["account_data"]["plumeoCredit"] = 5; }, true},
        {"an item bought", [](Json::Value& data) { data["item_data"]["mars"] = 0; }, true},
        {"a use bought", [](Json::Value& data) { data["consumable_data"]["super_vara"] = 3; }, true},
        {"a level", [](Json::Value& data) { data["level_data"]["experienceEarned"] = 40; }, true},
        {"lives", [](Json::Value& data) { data["game_data"]["lives"] = 2; }, false},
        {"a visit", [](Json::Value& data) { data["cohortvisit_data"]["nbVisites"] = 9; }, false},
        {"the week", [](Json::Value& data) { data["game_data"]["current_best_score"]["week"] = 3; }, false},
        {"an item put on", [](Json::Value& data) { data["item_data"]["bike_helmet"] = 0; }, false},
    };
    for (const auto& [name, change, isProgress] : cases) {
        // Each case starts from the saved data again, so that changes do not add up.
        Json::Value copy = saved;
        change(copy);
        EXPECT_EQ(save.progressOf(copy) != stamps, isProgress) << name;
    }
}

TEST_F(SaveGameTest, AValueOfTheWrongKindOrRangeCountsAsAbsent) {
    const std::string newPlayer = describePlayer();
    // X marks where the wrong value goes: first in place of whole sections, then of nested
    // objects, and last of single values. The key names contain no capital X, so only the marks
    // are replaced.
    const std::string shapes[] = {
        R"({"account_data": X, "game_data": X, "item_data": X, "consumable_data": X, "level_data": X,
            "mission_data": X, "mobile_data": X, "cohortvisit_data": X, "start_device": X})",
        R"({"game_data": {"current_best_score": X, "previous_best_score": X}, "mission_data": {"1": X}})",
        R"({"account_data": {"diamond": X, "plumeoCredit": X}, "item_data": {"bike_helmet": X},
            "game_data": {"lives": X, "life_time": X, "current_best_score": {"best_score": X, "week": X}},
            "consumable_data": {"super_vara": X}, "level_data": {"level": X, "experienceEarned": X},
            "mission_data": {"1": {"state": 1, "progress": X, "stars_paid": X}, "9": {"state": X}},
            "mobile_data": {"first_connection": X}, "cohortvisit_data": {"nbVisites": X, "date_register": X}})",
    };
    // The first four are of the wrong kind for a number; -7 is a number but below what these
    // fields accept, and 1e300 fits no integer. With three shapes this makes 18 saves.
    for (const char* wrong : {"\"1\"", "[1]", "{\"a\": 1}", "null", "-7", "1e300"}) {
        for (std::string text : shapes) {
            while (text.find('X') != text.npos) text = qv::replace(text, "X", wrong);
            pull(text.c_str());
            // A mission with a bad state or progress must not count as complete here, since its
            // reward would alter the description.
            game().finishValidMissions();
            game().saveFirstConnection();
            EXPECT_EQ(describePlayer(), newPlayer) << text;
            EXPECT_TRUE(game().getIsFirstConnection());
        }
    }
}

TEST_F(SaveGameTest, AFileCutShortAnywhereStillGivesAPlayableGame) {
    // The bytes are read once up front, because the loop overwrites the file on each round.
    const std::string whole = engine::readFile(m_folder / SaveGame::kFileName).value();
    // Lengths go 0, 37, 74 and so on, always short of the whole file. Length 0 covers the empty
    // file.
    for (std::size_t length = 0; length < whole.size(); length += 37) {
        writeFile(SaveGame::kFileName, whole.substr(0, length));
        game().loadWithSaveGame();
        EXPECT_TRUE(game().hasLife()) << length;
        EXPECT_EQ(game().getLevel(), 1) << length;
    }
}

TEST_F(SaveGameTest, TheBestScoresRollOverEachMondayAlsoAcrossNewYear) {
    // The save holds 300 for the stored week and 200 for the week before.
    const struct {
        // With week 11 stored, 11 March 2026 is still that week and keeps 300 and 200. On Monday
        // 16 March the 300 moves to previous and best becomes 0; on 23 March two weeks have passed
        // and both are 0.
        int year, month, day, storedWeek, best, previous;
    } cases[] = {
        {2026, 3, 11, 11, 300, 200}, {2026, 3, 16, 11, 0, 300},
        {2026, 3, 23, 11, 0, 0},     {2026, 3, 11, 12, 300, 200},  // Saved in a time zone that is ahead.
        {2026, 3, 11, 13, 0, 0},                                   // Almost a year old.
        {2026, 1, 2, 53, 300, 200},                                // Still the week of New Year's Eve.
        {2026, 1, 2, 52, 0, 300},    {2026, 1, 5, 53, 0, 300},
        {2026, 1, 12, 53, 0, 0},     {2024, 1, 1, 53, 0, 300},  // A year that begins on a Monday,
        {2025, 1, 6, 54, 0, 300},                               // and so has a week 54.
    };
    for (const auto& [year, month, day, storedWeek, best, previous] : cases) {
        SCOPED_TRACE(testing::Message() << year << "-" << month << "-" << day << ", stored in week " << storedWeek);
        // The clock is set before the pull, because loading compares the stored week with the
        // current date.
        setDate(year, month, day);
        pull(qv::createWithFormat(R"({"game_data": {"current_best_score": {"best_score": 300, "week": %i},
                                                    "previous_best_score": {"best_score": 200, "week": %i}}})",
                                  storedWeek, storedWeek - 1)
                 .c_str());
        // The second round loads a file that has already rolled over. It must change nothing: if
        // the roll were applied again, a previous score of 300 would be lost.
        for (int load = 0; load < 2; ++load) {
            EXPECT_EQ(game().getBestScore(), best);
            EXPECT_EQ(game().getPreviousBestScore(), previous);
            EXPECT_EQ(readSave()["game_data"]["current_best_score"]["best_score"], best);
            game().loadWithSaveGame();
        }
    }
}

TEST_F(SaveGameTest, APullIsSafeOnEveryScreenAndLeaksNothing) {
    game().earnMoney(1000, MONEY_CREDIT);
    // This pointer is used across all the pulls below, so a pull has to update the item in place
    // rather than replace the object.
    ItemShop* helmet = game().getItem(kHelmet);
    const Json::Value withoutHelmet = readSave();
    game().buyItem(helmet);
    const Json::Value withHelmet = readSave();

    // Each call ends with the helmet locked, so it can be repeated from the same state. The few
    // frames let the game run on the new data before the item is checked.
    const auto pullBoth = [&] {
        pull(withHelmet);
        runFrames(3);
        EXPECT_EQ(helmet->getState(), ITEM_EQUIPPED);
        pull(withoutHelmet);
        runFrames(3);
        EXPECT_EQ(helmet->getState(), ITEM_LOCKED);
    };
    // Both pulls happen while each screen is showing, after two seconds in which it has settled.
    const auto visit = [&]<class... Screens>() {
        ((screens().switchScreen<Screens>(true), runSeconds(2), pullBoth()), ...);
    };
    game().selectItem(helmet);
    pullBoth();
    EXPECT_EQ(game().getItemSelected(), game().getItem(kHelmet));
    visit.operator()<ScreenShop, ScreenGame, ScreenEndMission, ScreenNextLevel, ScreenNewRecord, ScreenHomeScore,
                     ScreenGetCoins, ScreenGetDiamonds, ScreenSettings>();
    // Settings is the last type in the list. Reaching it shows that no pull along the way left the
    // game on another screen.
    ASSERT_EQ(screens().getCurrentScreenId(), ScreenId::Settings);

    // The count starts only after every listed screen has been shown, so objects made on a first
    // visit are not taken for leaks. Ten rounds are twenty pulls: even one object lost per pull
    // would add 20 and break the limit of 10.
    const int objects = engine::Object::getLiveCount();
    for (int i = 0; i < 10; ++i) pullBoth();
    // The backdrop comes and goes by a few objects; a leak would be dozens for each pull.
    EXPECT_LT(engine::Object::getLiveCount() - objects, 10);
}

}  // namespace

}  // namespace plumeo
