/*
 * Starts the framework in a known state for a test and takes it down again. The constructor
 * applies the settings, scripts the bridge targets and then runs the handshake: init() sends, the
 * scripted hosts queue their answers, and deliverAnswers() hands them over. Messages land in
 * m_messages by target, and the target callbacks refer to it directly, so the destructor unhooks
 * them before it resets the shared state.
 */
#include "framework/tests/support/FrameworkTest.h"

#include <utility>

#include "framework/src/data/Json.h"
#include "framework/src/network/adserver/QVAdServerConnector.h"
#include "framework/src/network/billing/QVBillingManager.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/client/QVImageDownloader.h"
#include "framework/src/network/client/QVPictureCache.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/facebook/QVFacebookConnector.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVInitializer.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/platform/QVNotification.h"
#include "framework/src/platform/QVSharedInfos.h"
#include "framework/src/platform/Settings.h"

namespace qv {
namespace {

constexpr char kNetworkCallback[] = "QVNetworkManager::updateCallback";
constexpr char kClosedPort[] = "127.0.0.1:1";
// These are recorded but get no answer, unless a test scripts them itself.
constexpr const char* kSilentTargets[] = {"notification",    "billing",   "facebook",
                                          "googleanalytics", "appsflyer", "webservice_setFBToken"};

Settings testSettings() {
    return {.saveKey = "test-save-key",
            .queueKey = "1234567890",
            .defaultDocumentKey = "123456789",
            .appKey = "TestApplicationKey000001",
            .signingSecret = "TestSigningSecret",
            .serviceHost = kClosedPort,
            .preprodServiceHost = kClosedPort,
            .devServiceHost = kClosedPort,
            .pictureHost = kClosedPort,
            .shareImageHost = kClosedPort,
            .sharePageURL = "http://127.0.0.1:1/page/",
            .adHost = kClosedPort,
            .devAdHost = kClosedPort,
            .adAppId = "test-ad-id",
            .adAppSignature = "test-ad-signature",
            .promoHost = kClosedPort,
            .promoStoreId = "42",
            .promoPublisherId = "publisher",
            .promoCampaign = "campaign"};
}

Json::Value networkStatus(bool isConnected) {
    Json::Value status;
    // A connection is reported as Wi-Fi; nothing is said of WWAN.
    status["isConnectedToNetwork"] = isConnected;
    status["isConnectedToNetworkViaWIFI"] = isConnected;
    return status;
}

}  // namespace

void resetFrameworkState() {
    QVHTTPClient::destroyInstance();
    QVImageDownloader::resetForTests();
    QVPictureCache::resetForTests();
    // The social connector is made only once the framework has started.
    if (QVInitializer::getIsFrameworkInitialized()) QVFacebookConnector::sharedConnector()->resetForTests();
    QVBillingManager::sharedManager()->resetForTests();
    // Comes after the social connector's reset, whose condition asks whether the framework is
    // initialized.
    QVInitializer::resetForTests();
    QVDevice::resetForTests();
    QVNetworkManager::resetForTests();
    QVNotification::sharedManager()->resetForTests();
    QVSharedInfos::setZPID("");
    QVSharedInfos::setNID("");
    QVSharedInfos::setDevice("");
    QVCloudConnector::s_isLogEnabled = false;
    QVAdServerConnector::s_isLogEnabled = false;
}

FrameworkTest::FrameworkTest(Handshake handshake) {
    // Settings and targets have to be in place before init(), which sends its requests right away.
    setSettings(testSettings());
    for (const char* target : kSilentTargets) scriptTarget(target);
    scriptTarget("device", [](const Json::Value& message) {
        Json::Value facts;
        facts["deviceIdentifier"] = kDeviceIdentifier;
        facts["userAgent"] = "test-agent";
        facts["locale"] = "en_US";
        // The device's request names its callback, while the network's is fixed here, as that
        // request carries only "method".
        engine::Bridge::shared().answer(message["connectorCallback"].asString(), facts);
    });
    scriptTarget("network", [](const Json::Value& message) {
        if (message["method"] == "update") engine::Bridge::shared().answer(kNetworkCallback, networkStatus(true));
    });
    if (handshake == Handshake::NotStarted) return;

    QVInitializer::init();
    engine::Bridge::shared().deliverAnswers();
    // Empties the vectors but keeps the map's entries, since the target callbacks hold references
    // to them.
    for (auto& [target, messages] : m_messages) messages.clear();
}

FrameworkTest::~FrameworkTest() {
    // The callbacks write into m_messages, which is destroyed right after this body.
    for (const auto& [target, messages] : m_messages) engine::Bridge::shared().setTarget(target, nullptr);
    // The HTTP client's cookies go into the temporary folder, which goes next.
    resetFrameworkState();
}

void FrameworkTest::scriptTarget(const std::string& target, engine::Bridge::Target host) {
    // A std::map does not move its elements when others are added, so the captured reference stays
    // valid. Scripting a target again replaces the host but goes on with the same record.
    engine::Bridge::shared().setTarget(target,
                                       [&sent = sentTo(target), host = std::move(host)](const Json::Value& message) {
                                           // Recorded first, so a message is already listed while
                                           // its host runs.
                                           sent.push_back(message);
                                           if (host) host(message);
                                       });
}

std::vector<Json::Value> FrameworkTest::sentTo(const std::string& target, const std::string& method) {
    // Works on a copy: changing the result leaves the record alone, unlike with the overload that
    // returns a reference.
    std::vector<Json::Value> messages = sentTo(target);
    std::erase_if(messages, [&](const Json::Value& message) { return message["method"] != method; });
    return messages;
}

void FrameworkTest::answer(const std::string& callback, const Json::Value& value) {
    engine::Bridge::shared().answer(callback, value);
    engine::Bridge::shared().deliverAnswers();
}

void FrameworkTest::setConnected(bool isConnected) {
    answer(kNetworkCallback, networkStatus(isConnected));
}

Json::Value FrameworkTest::jsonOf(const std::string& text) {
    const auto value = json::parse(text);
    // A failed expectation does not stop the test, which goes on with a null value. The text
    // "null" passes, as it parses to a value.
    EXPECT_TRUE(value) << "Not JSON: " << text;
    return value.value_or(Json::Value());
}

}  // namespace qv
