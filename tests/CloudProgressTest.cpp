// The whole game and the development service, over real HTTP.

#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/platform/Settings.h"
#include "framework/tests/support/LoopbackServer.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/social/PlumeoUserData.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/tests/support/GameTest.h"
#include "tools/service/src/Account.h"
#include "tools/service/src/Server.h"

namespace plumeo {

namespace {

class CloudProgressTest : public GameTest {
protected:
    CloudProgressTest() : GameTest(Start::Manual) {
        qv::editSettings().serviceHost = m_service.getHost();
        boot();
        setConnected(true);
        waitForTheService();
    }

    service::Account account() const { return {m_folder / "service", service::Account::zpidOf(kDeviceIdentifier)}; }

    void waitForTheService() {
        const qv::QVCloudRequestQueue* queue = PlumeoCloudConnector::sharedConnector()->getqueue();
        ASSERT_TRUE(runUntil([queue] { return qv::finishTransfers(), queue->getSize() == 0; }));
    }

    service::Server m_service{m_folder / "service", qv::settings()};
};

TEST_F(CloudProgressTest, TheEndOfARunReachesTheCloud) {
    EXPECT_EQ(account().getData()["game_data"]["lives"], 30);
    game().newGame();
    game().endGame();
    waitForTheService();
    EXPECT_EQ(account().getData()["game_data"]["lives"], 29);
    EXPECT_EQ(account().getData()["account_data"]["plumeoCredit"], game().getMoneyEarned());
}

TEST_F(CloudProgressTest, WhatAnotherDeviceAchievedIsPulledIntoTheRunningGame) {
    service::Account otherDevice = account();
    otherDevice.push(jsonOf(R"({"cohortvisit_data": {"nbVisites": 4}, "account_data": {"plumeoCredit": 900},
                                "item_data": {"bike_helmet": 1}, "level_data": {"level": 7}, "game_data": {"lives": 12},
                                "mission_data": {"6": {"state": 1, "progress": 150}}})"),
                     otherDevice.getCopy().version + 20);
    ASSERT_TRUE(otherDevice.store());

    PlumeoCloudConnector::sharedConnector()->synchronize();
    waitForTheService();
    EXPECT_EQ(game().getMoney(MONEY_CREDIT), 900);
    EXPECT_EQ(game().getItem(6)->getState(), ITEM_EQUIPPED);
    EXPECT_EQ(game().getLevel(), 7);
    EXPECT_EQ(game().getLives(), 12);
    EXPECT_EQ(game().getCurrentMissions().at(0)->getProgress(), 150);
}

TEST_F(CloudProgressTest, TheServicesFriendsFillTheRanking) {
    logIn();
    game().loadFriends();
    waitForTheService();
    ASSERT_GE(game().getNbFriends(), 2);
    EXPECT_GT(game().getFriendAtIndex(0)->getMaxDistance(), game().getFriendAtIndex(1)->getMaxDistance());
    EXPECT_NE(game().getFriendAtIndex(0)->getFirstName(), "");
}

}  // namespace

}  // namespace plumeo
