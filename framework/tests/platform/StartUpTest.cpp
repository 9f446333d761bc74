/*
 * Plays the host's side of start-up by hand: the bridge targets record what the framework sends,
 * and a test decides when the device and the network answer. Readiness takes a usable answer from
 * both, in either order, and is announced once. Notifications are written to m_posted as labels,
 * so one list shows their order. Further tests look at the view scale, the push token and local
 * notifications.
 */
#include <gmock/gmock.h>

#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Values.h"
#include "engine/src/scene/Stage.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVInitializer.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/platform/QVNotification.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using testing::ElementsAre;

constexpr char kDeviceCallback[] = "QVDevice::updateCallback";
constexpr char kNetworkCallback[] = "QVNetworkManager::updateCallback";

class StartUp : public FrameworkTest {
protected:
    StartUp() : FrameworkTest(Handshake::NotStarted) {
        // Observers come before init() so that they miss nothing. The two targets are scripted
        // without a host, which replaces the fixture's answering ones and leaves both requests
        // open.
        note(QVInitializer::kFrameworkInitializedNotification, "ready");
        note(QVNetworkManager::kNetworkStatusChangedNotification, "status");
        note(QVNotification::kSendRemoteNotificationTokenNotification, "token ");
        scriptTarget("device");
        scriptTarget("network");
        QVInitializer::init();
    }

    void note(const char* notification, const std::string& label) {
        m_observers.push_back(
            engine::NotificationCenter::shared().observe(notification, [=, this](engine::Object* object) {
                // A posted object has to be an engine::String; the cast to a reference throws on
                // another type.
                m_posted.push_back(label + (object ? dynamic_cast<engine::String&>(*object).getValue() : ""));
            }));
    }

    std::vector<engine::Subscription> m_observers;
    std::vector<std::string> m_posted;
};

TEST_F(StartUp, OneSetOfRequestsGoesOutHoweverOftenItIsStarted) {
    // The constructor has made the first call, so this is the second.
    QVInitializer::init();
    EXPECT_THAT(sentTo("notification"), ElementsAre(jsonOf(R"({"method": "registerForRemoteNotifications"})")));
    EXPECT_THAT(sentTo("device"),
                ElementsAre(jsonOf(R"({"method": "update", "connectorCallback": "QVDevice::updateCallback"})")));
    EXPECT_THAT(sentTo("network"), ElementsAre(jsonOf(R"({"method": "update"})")));
}

TEST_F(StartUp, ItIsReadyOnceWhenTheNetworkAnswersLast) {
    answer(kDeviceCallback, jsonOf(R"({"deviceIdentifier": "phone", "isAdvertisingTrackingEnabled": true})"));
    // Null does not count as an answer: it posts no "status" and leaves the framework waiting.
    answer(kNetworkCallback, Json::nullValue);
    EXPECT_FALSE(QVInitializer::getIsFrameworkInitialized());
    answer(kNetworkCallback, jsonOf(R"({"isConnectedToNetwork": true})"));
    EXPECT_TRUE(QVInitializer::getIsFrameworkInitialized());

    // Later answers bring only part of the facts; those they leave out keep their values, and
    // "ready" is not posted again.
    answer(kDeviceCallback, jsonOf(R"({"locale": "fr"})"));
    answer(kNetworkCallback, jsonOf(R"({"isConnectedToNetworkViaWWAN": true})"));
    EXPECT_THAT(m_posted, ElementsAre("status", "ready", "status"));
    EXPECT_EQ(QVDevice::getDeviceIdentifier(), "phone");
    EXPECT_EQ(QVDevice::getLocale(), "fr");
    EXPECT_TRUE(QVDevice::getIsAdvertisingTrackingEnabled());
    EXPECT_TRUE(QVNetworkManager::getIsConnectedToNetwork());
    EXPECT_TRUE(QVNetworkManager::getIsConnectedToNetworkViaWWAN());
    EXPECT_FALSE(QVNetworkManager::getIsConnectedToNetworkViaWIFI());
}

TEST_F(StartUp, ItIsReadyOnceWhenTheDeviceAnswersLast) {
    // An empty object, unlike null, is enough of an answer.
    answer(kNetworkCallback, Json::objectValue);
    answer(kDeviceCallback, Json::nullValue);
    EXPECT_FALSE(QVInitializer::getIsFrameworkInitialized());
    answer(kDeviceCallback, Json::objectValue);

    QVInitializer::init();
    answer(kDeviceCallback, Json::objectValue);
    answer(kNetworkCallback, Json::objectValue);
    EXPECT_TRUE(QVInitializer::getIsFrameworkInitialized());
    EXPECT_THAT(m_posted, ElementsAre("status", "ready", "status"));
}

TEST_F(StartUp, AUserDataDocumentMadeTooEarlyStopsTheProcess) {
    // EXPECT_DEATH matches the text against the child process's standard error, where the message
    // has to show up once no sink is set.
    engine::setLogSink({});
    EXPECT_DEATH(QVCloudUserDataDocument("save", "key"), "Framework does not seems to be initialized");
}

TEST_F(StartUp, TheScaleFollowsTheTighterSideOfTheView) {
    // The scales match the smaller of width / 480 and height / 320: 1280 by 720 gives about 2.67
    // and 2.25, so 2.25.
    const std::pair<engine::Size, float> cases[] = {{{960, 640}, 2}, {{1280, 720}, 2.25f}, {{1200, 900}, 2.5f}};
    for (const auto& [view, scale] : cases) {
        engine::Stage::shared().setViewSize(view);
        QVDevice::sharedDevice()->update();
        EXPECT_EQ(QVDevice::getGLScale(), scale);
    }
}

TEST_F(StartUp, EveryPushTokenIsKeptAndAnnounced) {
    EXPECT_EQ(QVNotification::sharedManager()->getToken(), nullptr);
    // A repeated token is announced again; an answer without one, or null, neither posts nor
    // clears the last.
    for (const char* text : {R"({"token": "a"})", R"({"token": "b"})", R"({"token": "b"})", "{}", "null"}) {
        answer("QVNotification::sendRemoteNotificationToken", jsonOf(text));
    }
    EXPECT_STREQ(QVNotification::sharedManager()->getToken(), "b");
    EXPECT_THAT(m_posted, ElementsAre("token a", "token b", "token b"));
}

TEST_F(StartUp, LocalNotificationsCarryTheirNumbersAsText) {
    // Drops the registration that init() sent, so the indices below start at 0.
    sentTo("notification").clear();
    // 4000000000 is beyond a signed 32-bit integer, which ends at 2147483647, and must arrive
    // undamaged.
    QVNotification::sharedManager()->sendLocalNotification("Fly!", 4000000000, "Hi", nullptr);
    QVNotification::sharedManager()->sendLocalNotification("", 0, "", "lives");
    QVNotification::sharedManager()->setBadgeNumber(0);

    const auto& sent = sentTo("notification");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], jsonOf(R"({"method": "sendLocalNotification", "message": "Fly!", "title": "Hi",
                                  "timestamp": "4000000000", "userInfos": {}})"));
    EXPECT_EQ(sent[1]["userInfos"]["notificationID"], "lives");
    EXPECT_EQ(sent[2], jsonOf(R"({"method": "setBadgeNumber", "value": "0"})"));
}

}  // namespace
}  // namespace qv
