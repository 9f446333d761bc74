/*
 * Checks everything the game exchanges with outside services: the store, friends, stories,
 * analytics, shares and advertisements. Nothing leaves the test: messages to a target and cloud
 * calls are recorded, and the test plays the other side by delivering the answers. Friends'
 * replies are read in the background and ranked in a later frame, so the helper waits for the
 * reading and then runs a frame before the list is looked at. The functions that take recorded
 * messages also remove them, so each check sees only what came after the one before.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/src/bridge/InterstitialBridge.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/billing/QVBillingManager.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/tests/support/EdgeNumbers.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/data/money/InAppProduct.h"
#include "game/src/data/social/PlumeoUserData.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/ShareManager.h"
#include "game/src/managers/online/GoogleAnalytics.h"
#include "game/src/managers/online/InAppManager.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/Translation.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Each friend as their id, which is also their first name, and their distance.
using Friends = std::vector<std::pair<std::string, int>>;

class OnlineManagersTest : public GameTest {
protected:
    static PlumeoCloudConnector& cloud() { return *PlumeoCloudConnector::sharedConnector(); }

    // Delivers a store list chosen for its oddities: the second coin pack comes before the first,
    // one price has no amount, one exceeds 32 bits and one is not a number. The currency is set on
    // the last product only.
    static void receiveProducts(const char* currency) {
        Json::Value list = jsonOf(R"({"products": [
            {"productId": "2_coins_pack_plumeo", "title": "500 coins", "price": "free", "price_amount_micros": "0"},
            {"productId": "1_diamonds_pack_plumeo", "title": "12 diamonds", "price_amount_micros": "12345678901"},
            {"productId": "1_coins_pack_plumeo", "title": "Some coins", "price_amount_micros": "nan"}]})");
        list["products"][2]["price_currency_code"] = currency;
        qv::QVBillingManager::sharedManager();
        answer("QVBillingManager::getProductsInformationsCallback", list);
    }
    static void reportPurchase(const char* id) {
        Json::Value purchase;
        purchase["productId"] = id;
        answer("QVBillingManager::purchaseSucceededCallback", purchase);
    }

    /// Each as "first name:distance".
    static std::vector<std::string> ranking() {
        // The number of rows so far is the next index, and the game returns null past the end,
        // which stops the loop.
        std::vector<std::string> rows;
        while (const PlumeoUserData* person = game().getFriendAtIndex(static_cast<int>(rows.size()))) {
            rows.push_back(person->getFirstName() + ":" + std::to_string(person->getCurrentTournamentDistance()));
        }
        return rows;
    }
    // A call is made first because a reply is matched to the call it answers.
    static void answerFriends(const std::string& reply) { answerCloudCall(cloud().getFriends("token", ""), reply); }
    /// Hands the reply over and runs the frame that ranks it.
    void receiveFriends(const std::string& reply) {
        answerFriends(reply);
        // The reading runs in the background. Without this wait the frame below might find nothing
        // to rank yet.
        game().waitForFriends();
        runFrames();
    }
    static std::string replyOf(const Friends& friends) {
        Json::Value reply;
        for (const auto& [name, distance] : friends) {
            Json::Value& entry = reply["results"].append({});
            // The name doubles as the id, so a test can tell people apart by the name that the
            // ranking shows.
            entry["facebook"]["nid"] = entry["facebook"]["firstname"] = name;
            entry["data"]["game_data"]["current_best_score"]["best_score"] = distance;
        }
        return qv::json::compact(reply);
    }
    void receiveFriends(const Friends& friends) { receiveFriends(replyOf(friends)); }

    /// The analytics since the last call, each as its values in the order of their names.
    std::vector<std::string> takeAnalytics() {
        std::vector<std::string> lines;
        // Swapping in an empty list both reads and clears the record, so the next call starts from
        // here.
        for (Json::Value message : std::exchange(sentTo("googleanalytics"), {})) {
            std::string line = message["method"].asString();
            // The method already opens the line. The remaining members are visited in the order of
            // their names, which is why a value can come before its index.
            message.removeMember("method");
            for (const Json::Value& value : message) line += " " + value.asString();
            lines.push_back(line);
        }
        return lines;
    }

    template <class T>
    void show(int id) {
        screens().switchScreen<T>(true);
        // An ASSERT leaves only this helper, not the calling test, but the failure is still
        // recorded.
        ASSERT_TRUE(runUntilScreen(id));
    }
};

TEST_F(OnlineManagersTest, PacksAreAskedForUntilTheStoreAnswersAndThenListedByKind) {
    EXPECT_TRUE(game().getCoinPacks().isEmpty());
    EXPECT_TRUE(game().getDiamondPacks().isEmpty());
    // With no list yet, each of the two requests above asks the store again.
    EXPECT_EQ(sentTo("billing", "initialize").size(), 2u);

    receiveProducts("EUR");
    runFrames(2);
    const Bag<InAppProduct*> coins = game().getCoinPacks();
    ASSERT_EQ(coins.size(), 2);
    EXPECT_EQ(game().getDiamondPacks().size(), 1);
    // Sorted by id, so 1_coins comes first although the store sent it last. Its title holds no
    // number, hence a reward of 0, and the unreadable amount falls back to 1'000'000.
    EXPECT_EQ(coins.get(0)->getReward(), 0);
    EXPECT_EQ(coins.get(0)->getPrice(), 1'000'000);
    EXPECT_EQ(coins.get(1)->getReward(), 500);
    // An amount of 0 gets the same fallback, while the text to show keeps the store's own wording.
    EXPECT_EQ(coins.get(1)->getPrice(), 1'000'000);
    EXPECT_EQ(coins.get(1)->getPriceToSprint(), "free");

    // The list was only lent: the billing bridge's reference is still there.
    EXPECT_EQ(qv::QVBillingManager::sharedManager()->getProducts()->getReferenceCount(), 1);
    EXPECT_EQ(qv::QVBillingManager::sharedManager()->getProducts()->size(), 3u);
}

TEST_F(OnlineManagersTest, APurchaseIsCreditedWhenTheStoreReportsItAndItsPriceKeepsEveryDigit) {
    receiveProducts("EUR");
    const engine::Ref<InAppProduct> pack = game().getDiamondPacks().get(0);
    // A second list replaces the products while a pack of the first is still held, as happens when
    // the store answers with a screen open. The held reference keeps the pack usable.
    receiveProducts("EUR");
    runFrames(2);
    game().purchasePack(pack);
    EXPECT_EQ(sentTo("billing", "purchase").at(0)["productId"], "1_diamonds_pack_plumeo");
    // Asking the store to start a purchase pays nothing; only its report does.
    EXPECT_EQ(game().getMoney(MONEY_DIAMOND), 0);

    // The third id is not in the product list and must not credit anything.
    for (const char* id : {"1_diamonds_pack_plumeo", "2_coins_pack_plumeo", "5_coins_pack_plumeo"}) reportPurchase(id);
    EXPECT_EQ(readSave()["account_data"], jsonOf(R"({"diamond": 12, "plumeoCredit": 500})"));
    const Json::Value transaction = sentTo("googleanalytics", "sendTransaction").at(0)["transaction"];
    // The amount stays a text all the way: 12345678901 fits neither an int nor the 24 bits of
    // precision of a float.
    EXPECT_EQ(transaction["revenueMicros"], "12345678901");
    EXPECT_EQ(transaction["items"][0]["productCategory"], "diamond");
}

TEST_F(OnlineManagersTest, ExchangeRatesFollowTheProductListAndSurviveBadReplies) {
    receiveProducts("EUR");
    EXPECT_EQ(takeCloudCalls("getAppleRates").size(), 1u);
    // Prices in euros need no conversion, so only the other rate is requested.
    EXPECT_EQ(takeCloudCalls("getEuroRates").size(), 0u);
    receiveProducts("USD");
    EXPECT_EQ(takeCloudCalls("getEuroRates").at(0)["currency"], "USD");

    InAppManager store;
    // The first reply sets 3 and 1.5, whose quotient is the 2 in the expected price. The others
    // are empty, of the wrong shape or of the wrong types, and must leave those rates in place.
    for (const char* reply : {R"({"results": {"apple_rate": 3, "currency": 1.5}})", "", "[]", R"({"results": [1]})",
                              R"({"results": {"apple_rate": "9", "currency": {}}})"}) {
        answerCloudCall(cloud().getAppleRates(), reply);
        answerCloudCall(cloud().getEuroRates(), reply);
        EXPECT_FLOAT_EQ(store.calculatePriceOfProduct(game().getCoinPacks().get(0)), 2e12f) << reply;
    }
}

TEST_F(OnlineManagersTest, TheGiftForConnectingIsPaidOnceBySaveWhetherALoginOrAPullBringsIt) {
    // Taken before the first login, so this save has no record of the gift.
    const Json::Value neverConnected = readSave();
    pull(neverConnected);
    // Without a session a save that lacks the gift is not paid either.
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), 0);

    const auto expectPaidOnce = [] {
        EXPECT_EQ(game().getMoney(MONEY_CREDIT), 200);
        // Three ways to come past the gift again: a restart, a second login and a pull of the save
        // that already has it.
        game().loadWithSaveGame();
        logIn();
        pull(readSave());
        EXPECT_EQ(game().getMoney(MONEY_CREDIT), 200);
    };
    logIn();
    expectPaidOnce();
    // This save has neither the gift nor its coins, but the session is still open, so the pull
    // itself must pay. The balance is 200 and not 400, because the pulled save replaces the one
    // before.
    pull(neverConnected);
    expectPaidOnce();
}

TEST_F(OnlineManagersTest, AskingForFriendsLogsInFirstAndDoesNotLoopOnAnEmptyToken) {
    game().loadFriends();
    // The login is told which function to go back to, so the request for friends goes on by itself
    // afterwards.
    EXPECT_EQ(sentTo("facebook").back()["successCallback"], "FacebookManager::loadFriends");

    logIn("FacebookManager::loadFriends", "");
    game().loadFriends();
    // The number is kept from before the answer. If the answer led to another validation, the two
    // would call each other without end.
    const auto checks = sentTo("facebook", "validateToken").size();
    answer("QVFacebookConnector::validateTokenCallback", jsonOf(R"({"callback": "FacebookManager::loadFriends"})"));
    engine::Bridge::shared().deliverAnswers();
    EXPECT_GE(checks, 1u);
    EXPECT_EQ(sentTo("facebook", "validateToken").size(), checks);
    // Friends are not requested from the cloud while there is no token.
    EXPECT_TRUE(takeCloudCalls("getFriends").empty());

    logIn("FacebookManager::loadFriends", "token");
    EXPECT_EQ(takeCloudCalls("getFriends").at(0)["accessToken"], "token");
}

TEST_F(OnlineManagersTest, FriendsAreRankedAndAppearOnceWithTheirNewestDistance) {
    // No ranking has arrived yet, so the player has no place.
    EXPECT_EQ(game().getPlaceInTournament(), -1);
    const std::string me = game().getNID();
    // Sorted this gives Bob 300, the player 200 and Ann 120, hence second place.
    receiveFriends({{"Ann", 120}, {me, 200}, {"Bob", 300}});
    EXPECT_EQ(game().getPlaceInTournament(), 2);

    receiveFriends({{"Ann", 400}, {"Cy", 250}});
    // Ann is replaced and not doubled, and Bob and the player stay although the new reply leaves
    // them out.
    EXPECT_THAT(ranking(), ElementsAre("Ann:400", "Bob:300", "Cy:250", me + ":200"));
    // The player keeps a row but has no place, because the newest reply did not name them.
    EXPECT_EQ(game().getPlaceInTournament(), -1);
    EXPECT_EQ(game().getFriendAtIndex(-1), nullptr);
    EXPECT_EQ(game().getFriendAtIndex(0)->getPicture(), "http://127.0.0.1:1/Ann/picture");
}

TEST_F(OnlineManagersTest, EveryFriendOfALongListIsRankedAndCounted) {
    // Each distance from 0 to 24990 in steps of 10 once, in a scrambled order.
    constexpr int kListed = 2500;
    std::vector<std::pair<std::string, int>> friends;
    // 7 and 2500 have no common factor, so i * 7 % 2500 takes each value once. For f357 it is
    // 2499, which gives the longest distance, 24990.
    for (int i = 0; i < kListed; ++i) friends.emplace_back("f" + std::to_string(i), 10 * (i * 7 % kListed));
    const std::string me = game().getNID();
    // Halfway between 24980 and 24970, so the place does not depend on how ties are settled.
    friends.emplace_back(me, 24975);
    receiveFriends(friends);

    std::vector<std::string> rows = ranking();
    ASSERT_EQ(rows.size(), kListed + 1u);
    EXPECT_EQ(game().getNbFriends(), kListed + 1);
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 4),
                ElementsAre("f357:24990", "f714:24980", me + ":24975", "f1071:24970"));
    EXPECT_EQ(rows.back(), "f0:0");
    EXPECT_EQ(game().getPlaceInTournament(), 3);

    // The player beats the second, and somebody without an id, known by name alone, comes twice.
    receiveFriends({{me, 24985}, {"", 24981}, {"", 24982}});
    rows = ranking();
    // The nameless person adds one row to the 2,501, because two records with the same empty id
    // are one person.
    EXPECT_EQ(rows.size(), kListed + 2u);
    // The later record of the nameless, 24982, replaces 24981, and both it and the player's new
    // distance are sorted into the long list.
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 5),
                ElementsAre("f357:24990", me + ":24985", ":24982", "f714:24980", "f1071:24970"));
    EXPECT_EQ(rows.back(), "f0:0");
    EXPECT_EQ(game().getPlaceInTournament(), 2);
}

TEST_F(OnlineManagersTest, AFriendsNameIsKeptAsOneLineAsLongAsARowShows) {
    const std::string huge(1 << 20, 'x');
    const std::string breaks(300'000, '\n');
    // "é" is two bytes, so a cut by bytes alone would split one.
    std::string accented;
    for (int i = 0; i < 100; ++i) accented += "\xc3\xa9";
    // A family emoji, five characters joined into one, would be split by a cut at 48 characters.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    Json::Value reply;
    for (const auto& [first, last] :
         std::vector<std::pair<std::string, std::string>>{{"Ann", "Lee"},
                                                          {huge, "Dee"},
                                                          {"A\nB", breaks},
                                                          {accented, "\t"},
                                                          {std::string(45, 'x') + family, family}}) {
        Json::Value& entry = reply["results"].append({});
        entry["facebook"]["firstname"] = first;
        entry["facebook"]["lastname"] = last;
        // An object without a score still makes a valid record with distance 0. Since all are
        // equal, the rows keep the order of the reply.
        entry["data"] = Json::objectValue;
    }
    receiveFriends(qv::json::compact(reply));

    ASSERT_EQ(game().getNbFriends(), 5);
    std::vector<std::pair<std::string, std::string>> names;
    for (int i = 0; i < 5; ++i) {
        names.emplace_back(game().getFriendAtIndex(i)->getFirstName(), game().getFriendAtIndex(i)->getLastName());
    }
    std::string cutAccented;
    for (int i = 0; i < 48; ++i) cutAccented += "\xc3\xa9";
    // Line breaks and tabs turn into spaces, and each part of a name is cut by itself. The
    // accented one keeps 48 letters, which are 96 bytes, and the family survives as a last name,
    // where it fits.
    EXPECT_THAT(names, ElementsAre(std::pair("Ann", "Lee"), std::pair(std::string(48, 'x'), "Dee"),
                                   std::pair("A B", std::string(48, ' ')), std::pair(cutAccented, " "),
                                   std::pair(std::string(45, 'x'), family)));
}

/// The ranking after these replies, worked out plainly, one reply at a time: the known people whom the reply does not
/// name, then those it names, once each at the place of their newest record; then the longest first, ties in that
/// order.
std::vector<std::string> rankingAfter(const std::vector<Friends>& replies) {
    Friends ranked;
    for (const auto& reply : replies) {
        std::map<std::string, size_t> newest;
        // A later record overwrites the index of an earlier one with the same name, so the map
        // ends up with the newest.
        for (size_t index = 0; index < reply.size(); ++index) newest[reply[index].first] = index;
        // People named again are taken out first and added behind the others, so with equal
        // distances they come after those the reply does not mention.
        std::erase_if(ranked, [&](const auto& known) { return newest.contains(known.first); });
        for (size_t index = 0; index < reply.size(); ++index) {
            // Passes over the older duplicates, so that a person stands where the newest record
            // stood in the reply.
            if (newest[reply[index].first] == index) ranked.push_back(reply[index]);
        }
        // Sorting after every reply matters, because the next one starts from this order. A stable
        // sort keeps ties: a known Ann with 50 stays ahead of a new Bob with 50.
        std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.second > b.second; });
    }
    std::vector<std::string> rows;
    for (const auto& [name, distance] : ranked) rows.push_back(name + ":" + std::to_string(distance));
    return rows;
}

TEST_F(OnlineManagersTest, LongRepliesReadInTheBackgroundRankAsTheyWouldAtOnceAndInTheirOrder) {
    const std::string me = game().getNID();
    Friends first;
    for (int i = 0; i < 2500; ++i) first.emplace_back("f" + std::to_string(i), 10 * (i * 7 % 2500));
    first.emplace_back(me, 24975);
    // 5,000 records of 3,000 people, among them everybody of the first reply, in a scrambled order. The nameless are
    // one person, and the player comes twice.
    Friends second;
    // 37 and 3000 have no common factor, so the names run through all 3,000 numbers before one
    // repeats. Likewise j * 113 % 5000 gives each distance once, up to 7 * 4999 = 34993.
    for (int j = 0; j < 5000; ++j) {
        second.emplace_back(j % 500 == 0 ? "" : "f" + std::to_string(j * 37 % 3000), 7 * (j * 113 % 5000));
        // The longer distance comes first and must lose to the shorter one below, since the newest
        // counts and not the best.
        if (j == 1000) second.emplace_back(me, 40000);
        if (j == 4000) second.emplace_back(me, 34990);
    }

    // The second arrives while the first is still to be read.
    answerFriends(replyOf(first));
    answerFriends(replyOf(second));
    game().waitForFriends();
    runFrames();
    const std::vector<std::string> expected = rankingAfter({first, second});
    EXPECT_EQ(ranking(), expected);
    EXPECT_EQ(game().getNbFriends(), static_cast<int>(expected.size()));
    const auto mine = std::find(expected.begin(), expected.end(), me + ":34990") - expected.begin();
    // Among the others only 34993 exceeds 34990, so the player must be near the top; this also
    // catches an expectation that lacks the player, where the index would be the size of the list.
    ASSERT_LT(mine, 3);
    EXPECT_EQ(game().getPlaceInTournament(), mine + 1);

    // A short reply after the long ones has to work on the ranking they left, moving the player to
    // the top and f1 towards the end.
    receiveFriends(Friends{{me, 50000}, {"f1", 1}});
    EXPECT_EQ(ranking(), rankingAfter({first, second, {{me, 50000}, {"f1", 1}}}));
    EXPECT_EQ(game().getPlaceInTournament(), 1);
}

TEST_F(OnlineManagersTest, WhatMakesNoSenseInAFriendsReplyCountsAsAbsent) {
    // The object in the last list has no data, and such a record is not a friend. That the others
    // have the wrong type must not stop the reading with an error.
    for (const char* reply : {"", "7", R"({"results": {"data": {}}})", R"({"results": [1, [], {"facebook": {}}]})"}) {
        receiveFriends(reply);
        EXPECT_FALSE(game().hasFriend()) << reply;
    }
    receiveFriends(R"({"results": [
        {"facebook": {"nid": "a/b?", "firstname": "Ann", "lastname": []}, "data": {"game_data": "none"}},
        {"facebook": "Bob", "data": {"game_data": {"current_best_score": {"best_score": 1e30}}}}]})");
    // Both records have a data object and are kept. A text in place of the game data and a
    // distance of 1e30, far beyond an int, read as 0, and a text in place of the profile leaves
    // the name empty.
    EXPECT_THAT(ranking(), ElementsAre("Ann:0", ":0"));
    // The id becomes part of an address, so its slash and question mark have to be escaped.
    EXPECT_THAT(game().getFriendAtIndex(0)->getPicture(), testing::EndsWith("/a%2Fb%3F/picture"));
}

TEST_F(OnlineManagersTest, ADistanceBeyondADoubleReadsAsTheNearestOneOrRefusesTheWholeReply) {
    std::vector<std::string> expected;
    for (const auto& [number, reading] : qv::kEdgeNumbers) {
        // The name depends on how many were accepted so far, so after a refused reply the same
        // name is tried again with the next number.
        const std::string name = "f" + std::to_string(expected.size());
        receiveFriends(R"({"results": [{"facebook": {"nid": ")" + name + R"(", "firstname": ")" + name +
                       R"("}, "data": {"game_data": {"current_best_score": {"best_score": )" + std::string(number) +
                       "}}}}]}");
        // An empty reading marks a number that makes the whole reply unreadable, which adds
        // nobody. The friends from earlier rounds stay in the ranking, so the expectation grows.
        if (!reading.empty()) expected.push_back(name + ":0");
        EXPECT_THAT(ranking(), testing::UnorderedElementsAreArray(expected)) << number;
    }
    // Guards the loop itself: exactly two of the numbers are meant to be accepted, and a table
    // without them would prove little.
    EXPECT_EQ(expected.size(), 2u);
}

TEST_F(OnlineManagersTest, AFriendsNameWithARawTabKeepsTheWholeList) {
    receiveFriends(
        "{\"results\": [{\"facebook\": {\"nid\": \"1\", \"firstname\": \"Ann\tMarie\"}, \"data\": {}},"
        R"({"facebook": {"nid": "2", "firstname": "Bob"}, "data": {}}]})");
    // The tab shows as a space, as every control character of a name does.
    EXPECT_THAT(ranking(), testing::UnorderedElementsAre("Ann Marie:0", "Bob:0"));
}

TEST_F(OnlineManagersTest, ReadingFriendsLogsTheReplyAndThenItsResults) {
    m_logLines.clear();
    receiveFriends(Friends{{"Ann", 120}});
    // Other parts of the game log too, so only the lines of this manager are compared, in their
    // order.
    std::erase_if(m_logLines, [](const std::string& line) { return !line.starts_with("FacebookManager::"); });
    EXPECT_THAT(m_logLines,
                ElementsAre("FacebookManager::friendsReceived()", "FacebookManager::friendsReceived() getFriend"));
}

TEST_F(OnlineManagersTest, StoriesArePostedOnlyWithASessionAndNotForSlightMissions) {
    // Without a session the record is still set, which is why the next one has to be higher.
    game().setBestScore(1);
    EXPECT_TRUE(takeCloudCalls("sendOpenGraph").empty());

    logIn();
    game().setBestScore(1234);
    // Exactly the points needed, so this gives one level and one story.
    game().earnExperience(game().getExperienceNeeded());
    game().buyItem(game().getItem(6));
    const auto stories = takeCloudCalls("sendOpenGraph");
    ASSERT_EQ(stories.size(), 3u);
    const auto describe = [](const Json::Value& story) {
        // The data field is a text that itself holds JSON and has to be parsed a second time.
        return story["action"].asString() + "/" + story["object"].asString() + ": " +
               jsonOf(story["data"].asString())["title"].asString();
    };
    EXPECT_THAT(describe(stories[0]), testing::MatchesRegex("high_score/high_score: .*1234.*"));
    EXPECT_EQ(describe(stories[1]), "level_up/level: " + translate("LABEL_LEVEL") + " 2");
    // A percent sign left over would mean a placeholder that was not filled in.
    EXPECT_THAT(stories[1]["data"].asString(), testing::AllOf(HasSubstr("level 2"), testing::Not(HasSubstr("%"))));
    EXPECT_EQ(describe(stories[2]), "unlock/item: " + game().getItem(6)->getTitle());

    for (Mission* mission : game().getCurrentMissions()) {
        // Validating pays the stars that are left as experience, and a level gained from it would
        // post a story of its own. With no stars left, the count below is about the mission alone.
        mission->removeReward(mission->getStars()->getRealReward());
        mission->skipMission();
        game().validateMission(mission);
        EXPECT_EQ(takeCloudCalls("sendOpenGraph").size(), mission->getType() == MissionType::DISPLAYSHOP ? 0u : 1u);
    }
}

TEST_F(OnlineManagersTest, AnalyticsTellTheStartALevelAndAPurchase) {
    // Taking the messages of the start also clears them for the next comparison.
    EXPECT_THAT(takeAnalytics(),
                ElementsAre("setCustomDimension free 1", "setCustomDimension 1 2", "setCustomDimension 1 3",
                            "setCustomDimension off 6", "sendView app/play/"));
    game().earnExperience(game().getExperienceNeeded());
    EXPECT_THAT(takeAnalytics(),
                ElementsAre("setCustomMetric 4 4", "setCustomDimension 2 3", "sendView app/play/levelup?lvl=2"));

    ItemShop* helmet = game().getItem(6);
    // The player is at level 2, so a helmet of level 9 can only be bought with diamonds.
    helmet->setLevel(9);
    const std::string price = std::to_string(helmet->getPrice(MONEY_DIAMOND));
    game().earnMoney(99, MONEY_DIAMOND);
    game().buyItem(helmet);
    // Metric 4 carries the diamonds gained and metric 5 those spent, so the two must not be
    // swapped.
    EXPECT_THAT(takeAnalytics(), ElementsAre("setCustomMetric 4 99", "setCustomMetric 5 " + price,
                                             "sendEvent buy_unlock_item item_interraction bike_helmet " + price));
}

TEST_F(OnlineManagersTest, EveryFifthRunSendsASummaryOfThePlayer) {
    game().setBestScore(77);
    for (int run = 1; run <= 10; ++run) {
        GoogleAnalytics::sendAnalyticsResults();
        EXPECT_EQ(takeAnalytics().back(), "sendView app/play/myresult?ID=" + std::to_string(run));
        const auto summaries = takeCloudCalls("setCRM");
        // Summaries are due at runs 5 and 10 only.
        ASSERT_EQ(summaries.size(), run % 5 == 0 ? 1u : 0u);
        if (summaries.empty()) continue;
        const Json::Value summary = jsonOf(summaries[0]["data"].asString());
        EXPECT_EQ(summary["bestscore"], 77);
        // The second summary also says 5 and not 10, so the scores are collected anew after each
        // one.
        EXPECT_EQ(summary["nbScore"], 5);
    }
}

TEST_F(OnlineManagersTest, AShareFillsInEveryPlaceholderOfItsText) {
    cloud().getUserDataDocument()->setUserName("Zoe");
    game().setBestScore(777);
    ShareManager sharing;
    // Ending a mission has nothing to share: five calls in all lead to four posts.
    sharing.share(ScreenId::EndMission);
    for (const int kind : {ScreenId::NewRecord, ScreenId::BeatFriend, ScreenId::NextLevel, ScreenId::WeekResult})
        sharing.share(kind);

    const auto posts = sentTo("facebook", "share");
    ASSERT_EQ(posts.size(), 4u);
    EXPECT_THAT(posts[0]["description"].asString(), testing::AllOf(HasSubstr("Zoe"), HasSubstr("777")));
    EXPECT_THAT(posts[0]["link"].asString(),
                testing::MatchesRegex("http://127.0.0.1:1/page/.*utm_campaign=2026-01-1[45]"));
    for (const Json::Value& post : posts) {
        // Looks for numbered placeholders still in the text and for the marker of a missing
        // translation.
        EXPECT_THAT(post["caption"].asString() + post["description"].asString(),
                    testing::Not(testing::ContainsRegex("%[0-9]|404 NF")));
    }
}

TEST_F(OnlineManagersTest, AFinishedShareMovesTheScreensOn) {
    const auto share = [this] {
        game().share();
        // The game names its callback in the message, and the answer to it is what counts as a
        // finished share.
        answer(sentTo("facebook", "share").back()["callback"].asString(), Json::objectValue);
        return takeAnalytics().back();
    };
    show<ScreenNewRecord>(ScreenId::NewRecord);
    // The queued screen is where the second share has to lead; the next level is then shown on top
    // and has to lead back first.
    screens().queueScreen<ScreenHomeScore>();
    show<ScreenNextLevel>(ScreenId::NextLevel);

    EXPECT_EQ(share(), "sendSocial share Facebook level_up");
    EXPECT_EQ(sentTo("facebook", "loginWithUI").back()["isWithUI"], true);
    // Closing the level screen uncovers the record below and does not yet use up the queue.
    ASSERT_TRUE(runUntilScreen(ScreenId::NewRecord));
    EXPECT_EQ(share(), "sendSocial share Facebook best_score");
    EXPECT_TRUE(runUntilScreen(ScreenId::HomeScore));
}

TEST_F(OnlineManagersTest, FromLevelThreeAnAdvertisementComesBeforeEveryThirdRun) {
    using engine::InterstitialBridge;
    Json::Value outcome;
    // Answers every request at once with the outcome of the moment. It is captured by reference,
    // so play() can change it between calls.
    scriptTarget(InterstitialBridge::kTarget,
                 [&](const Json::Value&) { engine::Bridge::shared().answer(InterstitialBridge::kCallback, outcome); });
    // Presses play, and answers whether an advertisement was asked for. The game screen follows in any case.
    const auto play = [&](const char* event) {
        outcome["event"] = event;
        show<ScreenHomeLogo>(ScreenId::HomeLogo);
        // Drops what earlier rounds left queued, so the game is the only screen that can follow.
        screens().clearQueue();
        screens().queueScreen<ScreenGame>();
        game().intertitial();
        EXPECT_TRUE(runUntilScreen(ScreenId::Game));
        // Takes the requests along with the answer, so that the next call does not count them
        // again.
        return !std::exchange(sentTo(InterstitialBridge::kTarget), {}).empty();
    };

    pull(R"({"level_data": {"level": 2}})");
    EXPECT_FALSE(play("closed"));
    pull(R"({"level_data": {"level": 3}})");
    // The failed attempt does not count as shown, so the next play asks again. Once one has been
    // closed, the play after it goes without.
    EXPECT_TRUE(play("failed"));
    EXPECT_TRUE(play("closed"));
    EXPECT_FALSE(play("closed"));

    for (int launches = 1; launches <= 3; ++launches) {
        // Only launched runs count towards the next advertisement. It is due after the third, so
        // the first two rounds expect none.
        ASSERT_TRUE(game().getRun().launch(100, 100));
        game().getRun().endGame();
        runSeconds(2);
        EXPECT_EQ(play("clicked"), launches == 3);
    }
    // A click counts as shown just like closing does, and the count starts again from there.
    EXPECT_FALSE(play("closed"));
}

}  // namespace

}  // namespace plumeo
