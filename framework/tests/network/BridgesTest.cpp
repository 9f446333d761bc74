// What the billing, social and analytics bridges say to the host, and what they make of its answers.

#include <gmock/gmock.h>
#include <json/writer.h>

#include "engine/src/core/NotificationCenter.h"
#include "framework/src/network/billing/QVBillingManager.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/facebook/QVFacebookConnector.h"
#include "framework/src/network/facebook/QVWebServiceConnector.h"
#include "framework/src/network/googleanalytics/QVAppsFlyer.h"
#include "framework/src/network/googleanalytics/QVGoogleAnalyticsTracker.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Writes down, in order of arrival, what one answer of the host's sets off in the game:
// notifications under a short label, forwarded answers under the callback's name. The messages
// that go the other way, to the host, are compared by expectSent().
class Bridges : public FrameworkTest {
protected:
    Bridges() {
        observe(QVBillingManager::kProductPurchaseSucceededNotification, "bought");
        observe(QVBillingManager::kProductPurchaseFailedNotification, "not bought");
        observe(QVFacebookConnector::kLoginDidSucceedNotification, "in");
        observe(QVFacebookConnector::kLoginDidFailNotification, "not in");
        observe(QVFacebookConnector::kDidLogoutNotification, "out");
        observe(QVCloudConnector::kCheckForNIDChangeNotification, "identity");
        // "yes" and "no" are the names that the tests hand over as success and failure callbacks,
        // so an event of that name tells which of the two was called.
        for (const std::string name : {"yes", "no"}) {
            addBridgeCallback("test", name, [this, name](auto*) { m_events.push_back(name); });
        }
    }

    // Adds what the notification carries to the label: a text as it is, a dictionary as its values
    // without their keys, as in "identity android test-device". With no object, or one of another
    // type, the label stands alone. The subscription is kept in m_observations for as long as the
    // fixture lives.
    void observe(const char* notification, const std::string& label) {
        m_observations.push_back(
            engine::NotificationCenter::shared().observe(notification, [=, this](engine::Object* object) {
                std::string& event = m_events.emplace_back(label);
                if (const auto* text = dynamic_cast<engine::String*>(object)) event += ' ' + text->getValue();
                if (const auto* identity = dynamic_cast<engine::Dictionary*>(object)) {
                    for (const auto& [key, value] : *identity) event += ' ' + identity->getString(key);
                }
            }));
    }

    /// The notifications and forwarded answers that one answer of the host's brings about.
    std::vector<std::string> eventsOf(const std::string& callback, const std::string& json) {
        answer(callback, jsonOf(json));
        // Forwarded answers must have reached their callbacks before the events are taken. Taking
        // them empties the list, so each call returns only what its own answer caused.
        engine::Bridge::shared().deliverAnswers();
        return std::exchange(m_events, {});
    }

    // Takes an array of messages and compares number, order and content. The messages are removed
    // in doing so, and the next call sees only those sent since.
    void expectSent(const std::string& target, const std::string& json) {
        const Json::Value expected = jsonOf(json);
        EXPECT_EQ(std::exchange(sentTo(target), {}), std::vector<Json::Value>(expected.begin(), expected.end()));
    }

    QVBillingManager& m_billing = *QVBillingManager::sharedManager();
    QVFacebookConnector& m_social = *QVFacebookConnector::sharedConnector();
    std::vector<std::string> m_events;
    std::vector<engine::Subscription> m_observations;
};

TEST_F(Bridges, BillingStartsUntilAnsweredAndThenPullsTheProducts) {
    m_billing.initialize();
    // Until the host has answered, each call sends the message again. The answer itself asks for
    // the products, and the third call after it sends nothing more.
    m_billing.initialize();
    answer("QVBillingManager::initializeCallback", {});
    m_billing.initialize();
    m_billing.purchase(nullptr);
    m_billing.restore();
    expectSent("billing", R"([{"method": "initialize"}, {"method": "initialize"}, {"method": "getProductsInformations"},
                              {"method": "purchase"}, {"method": "restore"}])");

    engine::Ref<engine::Array> pulled;
    const auto observation = engine::NotificationCenter::shared().observe(
        QVBillingManager::kProductsDidPullNotification, [&](engine::Object* list) {
            // While the notification is running, the manager still holds the list from the pull
            // before, which is null the first time. A listener has to use the list it is given.
            EXPECT_EQ(m_billing.getProducts(), pulled.get());
            pulled = static_cast<engine::Array*>(list);
        });
    // The 3 is no object and is skipped, which leaves two products. The second has no productId
    // and an unknown type, and is kept as kProductTypeOther.
    eventsOf(
        "QVBillingManager::getProductsInformationsCallback",
        R"({"products": [{"productId": "a", "type": "inapp", "price_amount_micros": 990000}, 3, {"type": "subs"}]})");
    ASSERT_EQ(pulled->size(), 2u);
    EXPECT_EQ(pulled->get<QVBillingProduct>(0)->getPriceAmountMicros(), "990000");
    EXPECT_EQ(pulled->get<QVBillingProduct>(0)->getType(), QVBillingProduct::kProductTypeInApp);
    EXPECT_EQ(pulled->get<QVBillingProduct>(1)->getType(), QVBillingProduct::kProductTypeOther);

    // An answer without products replaces the old list by an empty one, not by null.
    eventsOf("QVBillingManager::getProductsInformationsCallback", "{}");
    EXPECT_EQ(m_billing.getProducts()->size(), 0u);
    // A purchase that names no product must not be announced as bought.
    EXPECT_THAT(eventsOf("QVBillingManager::purchaseSucceededCallback", "{}"), ElementsAre());
}

TEST_F(Bridges, ALoginOpensTheSessionOrFallsBackToTheDevice) {
    // Ends with the closing brace, so each answer below opens the object and puts its own fields
    // in front.
    const std::string names = R"("successCallback": "yes", "failCallback": "no"})";
    // A failed login makes the device the identity, and the forwarded answer comes last, when the
    // notifications are already out.
    EXPECT_THAT(eventsOf(QVFacebookConnector::kLoginCallback, R"({"isSessionOpen": false,)" + names),
                ElementsAre("not in", "identity android test-device", "no"));
    EXPECT_THAT(eventsOf(QVFacebookConnector::kLoginCallback, R"({"isSessionOpen": true, "accessToken": "A",)" + names),
                ElementsAre("in A", "yes"));
    expectSent("facebook", R"([{"method": "request", "graphPath": "me", "httpMethod": "GET",
                                "callback": "QVFacebookConnector::requestMeCallback"}])");
    // Without isSessionOpen the login counts as a success. Without an accessToken the old one
    // stays, so the notification has no text and the token is still A.
    EXPECT_THAT(eventsOf(QVFacebookConnector::kLoginCallback, '{' + names), ElementsAre("in", "yes"));
    EXPECT_EQ(m_social.getAccessToken(), "A");

    // Logging out needs nothing from the answer, so even null brings the device's identity back
    // and clears the token.
    EXPECT_THAT(eventsOf("QVFacebookConnector::logoutCallback", "null"),
                ElementsAre("identity android test-device", "out"));
    EXPECT_FALSE(m_social.getIsSessionOpen());
    EXPECT_EQ(m_social.getAccessToken(), "");
}

TEST_F(Bridges, ATokenCheckCountsOnlyWhenItWasDone) {
    const char* callback = "QVFacebookConnector::validateTokenCallback";
    EXPECT_THAT(eventsOf(callback, R"({"callback": "yes"})"), ElementsAre("yes"));
    // The check was not done, so its isValid of false means nothing and the session stays open.
    EXPECT_THAT(eventsOf(callback, R"({"isValidationDone": false, "isValid": false, "callback": "yes"})"),
                ElementsAre("yes"));
    EXPECT_TRUE(m_social.getIsSessionOpen());
    // Without isValidationDone the check counts as done, and false now closes the session. This
    // identity carries the id only, without the platform that a failed login adds.
    EXPECT_THAT(eventsOf(callback, R"({"isValid": false})"), ElementsAre("identity test-device"));
    EXPECT_FALSE(m_social.getIsSessionOpen());
}

TEST_F(Bridges, OnlyACompleteProfileChangesTheIdentity) {
    // The cases build on each other, as the connector keeps its id between them. An id that is a
    // number, or a result that cannot be read, leaves the "1" of the first case. An id without a
    // name is stored but announces nothing, and an object without an id clears it.
    const struct {
        const char* result;
        const char* id;
        std::vector<std::string> events;
    } cases[] = {
        {R"({"id": "1", "name": "Robin"})", "1", {"identity facebook 1 Robin"}},
        {R"({"id": 2, "name": "Robin"})", "1", {}},
        {"junk", "1", {}},
        {R"({"id": "3"})", "3", {}},
        {R"({"name": "Robin"})", "", {}},
    };
    for (const auto& [result, id, events] : cases) {
        // The result travels as a text that itself holds JSON, so it has to be quoted and escaped
        // once more.
        const std::string json = R"({"result": )" + Json::valueToQuotedString(result) + '}';
        EXPECT_EQ(eventsOf("QVFacebookConnector::requestMeCallback", json), events) << result;
        EXPECT_EQ(m_social.getFacebookId(), id) << result;
    }
}

TEST_F(Bridges, SocialMessagesLeaveOutWhatIsNotGiven) {
    m_social.loginWithUI(false, "yes", "no");
    m_social.setActiveSession(nullptr, "s", {});
    // The null title is left out of the message, while the empty description is sent as an empty
    // text. An empty list of permissions is likewise sent as an empty array.
    m_social.share("l", nullptr, "c", "", "yes");
    m_social.request(nullptr, {{"k", "v"}}, "POST", nullptr);
    expectSent("facebook", R"([
        {"method": "loginWithUI", "isWithUI": false, "successCallback": "yes", "failcallback": "no"},
        {"method": "setActiveSession", "schemeSuffix": "s", "permissions": []},
        {"method": "share", "link": "l", "caption": "c", "description": "", "callback": "yes"},
        {"method": "request", "parameters": {"k": "v"}, "httpMethod": "POST"}])");

    QVWebServiceConnector::sharedConnector()->setFBToken(nullptr);
    QVWebServiceConnector::sharedConnector()->setFBToken("A");
    expectSent("webservice_setFBToken", R"([{}, {"provenance": "A"}])");
}

TEST_F(Bridges, AnalyticsSendEveryNumberAsText) {
    QVGoogleAnalyticsTracker& tracker = *QVGoogleAnalyticsTracker::sharedTracker();
    // The largest 64-bit number, 18446744073709551615, has more digits than a double can hold. As
    // text it arrives complete.
    tracker.sendEvent(nullptr, "a", nullptr, std::numeric_limits<std::uint64_t>::max());
    tracker.setCustomMetric(4, -5);
    tracker.setCustomDimension(6, nullptr);
    auto* transaction = QVGoogleAnalyticsTransaction::create("t", "", nullptr);
    transaction->setRevenueMicros(1490000);
    // A null item is ignored, so the message lists just the one added below. Amounts that were
    // never set are sent as "0".
    transaction->addItem(nullptr);
    transaction->addItem("code", "name", nullptr, 1490000, 1);
    tracker.sendTransaction(transaction);
    expectSent("googleanalytics", R"([
        {"method": "sendEvent", "action": "a", "value": "18446744073709551615"},
        {"method": "setCustomMetric", "index": "4", "metric": "-5"},
        {"method": "setCustomDimension", "index": "6"},
        {"method": "sendTransaction", "transaction": {
            "transactionId": "t", "affiliation": "", "revenueMicros": "1490000", "taxMicros": "0", "shippingMicros": "0",
            "items": [{"productCode": "code", "productName": "name", "priceMicros": "1490000", "quantity": "1"}]}}])");

    QVAppsFlyer::notify("id", "install", "");
    expectSent("appsflyer", R"([{"method": "notify", "appId": "id", "event": "install", "value": ""}])");
}

}  // namespace
}  // namespace qv
