// The whole game and a cloud service, over real HTTP.

#include <httplib.h>

#include <algorithm>
#include <mutex>

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Values.h"
#include "engine/src/scene/Stage.h"
#include "framework/src/network/cloud/QVCloudConflictPopup.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/platform/Settings.h"
#include "framework/tests/support/LoopbackServer.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/social/PlumeoUserData.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/tests/support/GameTest.h"
#include "tools/service/src/Account.h"
#include "tools/service/src/Server.h"

namespace plumeo {

namespace {

// Looks only at the direct children of the running scene and returns null when the player is not
// being asked anything. The scene owns the node, so the tests search again instead of keeping the
// pointer across a tap.
QVCloudConflictPopup* popup() {
    for (const auto& node : engine::Stage::shared().getRunningScene()->getChildren()) {
        if (auto* popup = dynamic_cast<QVCloudConflictPopup*>(node.get())) return popup;
    }
    return nullptr;
}

class CloudProgressTest : public GameTest {
protected:
    // The order matters: the manual start holds the game back until the settings name the local
    // service, and only then does it boot and connect. The final wait lets the first exchange
    // finish, so each test begins with an account that the service already holds.
    CloudProgressTest() : GameTest(Start::Manual) {
        qv::editSettings().serviceHost = m_service.getHost();
        boot();
        setConnected(true);
        waitForTheService();
    }

    // Builds a new object over the service's own folder at each call, so a test reads what has
    // been stored by then. A change made to the object stays in it until store is called.
    service::Account account() const { return {m_folder / "service", service::Account::zpidOf(kDeviceIdentifier)}; }

    void waitForTheService() {
        const qv::QVCloudRequestQueue* queue = PlumeoCloudConnector::sharedConnector()->getqueue();
        // The comma runs finishTransfers at every poll and drops its result; the empty queue alone
        // ends the wait. A failed ASSERT leaves only this function, and the calling test goes on.
        ASSERT_TRUE(runUntil([queue] { return qv::finishTransfers(), queue->getSize() == 0; }));
    }

    service::Server m_service{m_folder / "service", qv::settings()};
};

TEST_F(CloudProgressTest, TheEndOfARunReachesTheCloud) {
    // The start-up has already sent the device's first copy, with its 30 lives. The run below
    // costs one, which leaves 29.
    EXPECT_EQ(account().getData()["game_data"]["lives"], 30);
    game().getRun().newGame();
    game().getRun().endGame();
    waitForTheService();
    EXPECT_EQ(account().getData()["game_data"]["lives"], 29);
    EXPECT_EQ(account().getData()["account_data"]["plumeoCredit"], game().getMoneyEarned());
}

TEST_F(CloudProgressTest, WhatAnotherDeviceAchievedIsPulledIntoTheRunningGame) {
    service::Account otherDevice = account();
    // The version is 20 above that of the stored copy, which puts the cloud well ahead of what
    // this device last exchanged, so the game should take the data without asking.
    otherDevice.push(jsonOf(R"({"cohortvisit_data": {"nbVisites": 4}, "account_data": {"plumeoCredit": 900},
                                "item_data": {"bike_helmet": 1}, "level_data": {"level": 7}, "game_data": {"lives": 12},
                                "mission_data": {"6": {"state": 1, "progress": 150}}})"),
                     otherDevice.getCopy().version + 20);
    ASSERT_TRUE(otherDevice.store());

    PlumeoCloudConnector::sharedConnector()->synchronize();
    waitForTheService();
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), 900);
    // The helmet's 1 in the pushed data must show up as item 6 being worn, and mission "6" with
    // its progress of 150 as the first of the current missions.
    EXPECT_EQ(game().getItem(6)->getState(), ITEM_EQUIPPED);
    EXPECT_EQ(game().getLevel(), 7);
    EXPECT_EQ(game().getLives(), 12);
    EXPECT_EQ(game().getCurrentMissions().at(0)->getProgress(), 150);
}

TEST_F(CloudProgressTest, ThePlayerAskedToChooseSeesWhatEachCopyHolds) {
    service::Account otherDevice = account();
    // With its history forgotten, the cloud copy can no longer be told to be an ancestor or a
    // successor of the device's. Together with the run played below, this leads to the question
    // instead of a silent push or pull.
    otherDevice.forgetHistory();
    otherDevice.push(jsonOf(R"({"account_data": {"plumeoCredit": 900, "diamond": 12}, "level_data": {"level": 7},
                                "game_data": {"current_best_score": {"best_score": 300, "week": 1}},
                                "item_data": {"bike_helmet": 0, "earth": 1, "mars": -1}, "progress": [777]})"),
                     1);
    ASSERT_TRUE(otherDevice.store());
    game().getRun().newGame();
    game().getRun().endGame();
    waitForTheService();

    ASSERT_TRUE(popup());
    // Three items are listed with 0, 1 and -1 but the summary counts 2, so -1 stands for an item
    // that is not owned. The stray "progress" entry must not disturb the summary.
    EXPECT_EQ(popup()->getDistantSummaryLabel()->getText(), "Level 7 · best 300 m\n900 coins · 12 diamonds\nItems: 2");
    // Counts in the running game what the popup should count in the local copy: whatever is not
    // locked, worn or not.
    const auto owned = std::ranges::count_if(game().getItems(),
                                             [](const auto& item) { return item.second->getState() != ITEM_LOCKED; });
    EXPECT_EQ(popup()->getLocalSummaryLabel()->getText(), "Level " + std::to_string(game().getLevel()) + " · best " +
                                                              std::to_string(game().getBestScore()) + " m\n" +
                                                              std::to_string(game().getMoney(MONEY_CREDIT)) +
                                                              " coins · 0 diamonds\nItems: " + std::to_string(owned));
    tap(*popup()->getUseLocalButton());
    waitForTheService();
    // The device's coins must have replaced the 900 in the cloud, which shows that the choice was
    // sent and not just applied here.
    EXPECT_EQ(account().getData()["account_data"]["plumeoCredit"], game().getMoney(MONEY_CREDIT));
}

TEST_F(CloudProgressTest, TheGiftForConnectingStaysOnLoggingOutAndIsPaidOnce) {
    // Posts the notification by which the connector learns who the player is, then waits until the
    // exchange with that account is over.
    const auto changeIdentity = [this](const std::string& id) {
        const auto identity = engine::makeRef<engine::Dictionary>();
        identity->setString("id", id);
        engine::NotificationCenter::shared().post(qv::QVCloudConnector::kCheckForNIDChangeNotification, identity);
        waitForTheService();
    };
    game().getRun().newGame();
    game().getRun().endGame();
    waitForTheService();
    const int earned = game().getMoney(MONEY_CREDIT);
    // Fixes what the device's own account holds before the gift. This is the older copy that the
    // game meets again after logging out.
    ASSERT_EQ(account().getData()["account_data"]["plumeoCredit"], earned);

    // The login pays the gift, and the network then tells who logged in.
    logIn();
    changeIdentity("friend");
    // The gift is 200 coins, on top of whatever the run earned.
    const int withGift = earned + 200;
    ASSERT_EQ(game().getMoney(MONEY_CREDIT), withGift);

    // Logging out goes back to the device's own account, whose copy is older.
    changeIdentity(kDeviceIdentifier);
    EXPECT_FALSE(popup());
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), withGift);
    // The device's account must have caught up as well, or the gift would be lost at a later pull.
    EXPECT_EQ(account().getData()["account_data"]["plumeoCredit"], withGift);
    // A second login must leave the total alone; the wait gives a wrong second payment time to
    // appear.
    logIn();
    waitForTheService();
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), withGift);
}

/// A new device, and a service that holds the player's copy and answers every check with "PULL". Its first answer
/// to `failingMethod` is an error page, after which the connector tries again later.
class ReturningPlayerTest : public GameTest {
protected:
    // Must equal the plumeoCredit written out in the pullData reply, since a raw string cannot use
    // the constant.
    static constexpr int kCloudCoins = 8642;

    // Boots without connecting, so that a test can note the state of the device before it first
    // reaches the service.
    explicit ReturningPlayerTest(std::string failingMethod)
        : GameTest(Start::Manual), m_failingMethod(std::move(failingMethod)) {
        qv::editSettings().serviceHost = m_service.getHost();
        boot();
    }

    /// Each request's form fields, oldest first.
    std::vector<httplib::Params> received(const std::string& method) const {
        std::vector<httplib::Params> forms;
        for (const qv::LoopbackServer::Request& request : m_service.getRequests()) {
            httplib::Params form;
            httplib::detail::parse_query_text(request.body, form);
            // A request whose body has no "method" field is skipped, so the iterator is never
            // dereferenced at the end.
            if (form.find("method") != form.end() && form.find("method")->second == method) forms.push_back(form);
        }
        return forms;
    }

    // A request that is due to be tried again still counts as queued, so this wait covers the
    // second attempt too.
    void waitForTheService() {
        const qv::QVCloudRequestQueue* queue = PlumeoCloudConnector::sharedConnector()->getqueue();
        ASSERT_TRUE(runUntil([queue] { return qv::finishTransfers(), queue->getSize() == 0; }));
    }

    qv::LoopbackServer::Reply serve(const qv::LoopbackServer::Request& request) {
        if (request.path.ends_with("auth")) return {R"({"token": "T", "zpid": "Z"})"};
        httplib::Params form;
        httplib::detail::parse_query_text(request.body, form);
        const std::string method = form.count("method") ? form.find("method")->second : "";

        // Requests may be served on other threads than the test's, and the flag below is read and
        // changed in one step under this lock.
        const std::lock_guard lock(m_mutex);
        // The method is compared first, so other requests do not use up the failure. On the first
        // match exchange returns false and sets the flag, which gives the 502; on later ones it
        // returns true and the normal answer follows.
        if (method == m_failingMethod && !std::exchange(m_hasFailed, true)) return {"<html>Bad gateway", 502};
        if (method == "checkSaveStatus") return {R"({"type": "call", "results": "PULL"})"};
        if (method == "pullData") {
            return {R"({"type": "call", "results": {"UI": 31, "V": 40, "data": {
                "account_data": {"plumeoCredit": 8642}, "game_data": {"lives": 12},
                "cohortvisit_data": {"identifiant": "2025-M03-W10-D070", "date_register": 1741600000, "nbVisites": 57},
                "level_data": {"level": 9}}}})"};
        }
        // Answers with numbers one above those of the pull: UI goes from 31 to 32 and V from 40 to
        // 41.
        if (method == "pushData") return {R"({"type": "call", "results": {"UI": 32, "V": 41}})"};
        return {R"({"type": "call", "results": {}})"};
    }

    const std::string m_failingMethod;
    std::mutex m_mutex;
    bool m_hasFailed = false;
    // Declared last, so that the members its handler uses exist before a request can come in and
    // are still there while the server shuts down.
    qv::LoopbackServer m_service{[this](const auto& request) { return serve(request); }};
};

class ANewDevice : public ReturningPlayerTest, public testing::WithParamInterface<const char*> {
protected:
    ANewDevice() : ReturningPlayerTest(GetParam()) {}
};

TEST_P(ANewDevice, TakesTheCloudCopyWithoutAsking) {
    // Read before connecting, as the version to hold against the one that the check sends.
    const int localVersion = PlumeoCloudConnector::sharedConnector()->getUserDataDocument()->getCloudVersion();
    setConnected(true);
    waitForTheService();

    EXPECT_FALSE(popup());
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), kCloudCoins);
    EXPECT_EQ(game().getLevel(), 9);
    // The pulled copy must reach the save on disk as well as the running game.
    EXPECT_EQ(readSave()["account_data"]["plumeoCredit"], kCloudCoins);
    EXPECT_TRUE(received("pushData").empty());
    // The start-up did save by itself after the check was queued, which is what must not be mistaken for play.
    ASSERT_EQ(received("checkSaveStatus").size(), m_failingMethod == "checkSaveStatus" ? 2u : 1u);
    // back() is the repeated check when the first one failed, so a retry must also send a version
    // below the one the device had before connecting.
    EXPECT_LT(std::stoi(received("checkSaveStatus").back().find("Vl")->second), localVersion);
}

// A failed check is sent again and so arrives twice, whereas after a failed pull only the pull is
// repeated and the check is seen once.
INSTANTIATE_TEST_SUITE_P(WithOrWithoutAFailedAttempt, ANewDevice, testing::Values("", "checkSaveStatus", "pullData"));

class ADeviceThatIsPlayedOn : public ReturningPlayerTest {
protected:
    ADeviceThatIsPlayedOn() : ReturningPlayerTest("pullData") {}
};

TEST_F(ADeviceThatIsPlayedOn, PutsARunThatEndedWhileThePullWasRetriedToThePlayer) {
    setConnected(true);
    // Stops as soon as the first pull has arrived, the one answered with an error. The run below
    // therefore falls between the failure and the retry.
    ASSERT_TRUE(runUntil([this] { return qv::finishTransfers(), !received("pullData").empty(); }));
    game().getRun().newGame();
    game().getRun().endGame();
    const int lives = game().getLives();
    waitForTheService();

    ASSERT_TRUE(popup());
    // While the question is open nothing may have been taken from the cloud, whose copy has 12
    // lives and 8642 coins.
    EXPECT_EQ(game().getLives(), lives);
    EXPECT_NE(game().getMoney(MONEY_CREDIT), kCloudCoins);
    tap(*popup()->getUseLocalButton());
    waitForTheService();
    // Exactly one push in all, so none was sent before the player chose.
    ASSERT_EQ(received("pushData").size(), 1u);
    EXPECT_EQ(jsonOf(received("pushData")[0].find("data")->second)["game_data"]["lives"], lives);
    EXPECT_FALSE(popup());
}

TEST_F(CloudProgressTest, TheServicesFriendsFillTheRanking) {
    logIn();
    game().loadFriends();
    waitForTheService();
    game().waitForFriends();
    runFrames();
    // Guards the two lookups below. The ranking must go strictly downwards, so equal distances in
    // first and second place would fail.
    ASSERT_GE(game().getNbFriends(), 2);
    EXPECT_GT(game().getFriendAtIndex(0)->getMaxDistance(), game().getFriendAtIndex(1)->getMaxDistance());
    EXPECT_NE(game().getFriendAtIndex(0)->getFirstName(), "");
}

}  // namespace

}  // namespace plumeo
