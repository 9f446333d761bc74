/*
 * Checks the traffic between the game and its host. Messages go out as JSON to a handler
 * registered under a target's name and arrive at once, while answers come back by callback name
 * and wait for the next frame. The interstitial ads are tested on top of this, with a lambda
 * playing the host. The bridge is shared by the whole process, so what a test registers has to be
 * taken away again.
 */
#include <gmock/gmock.h>
#include <json/json.h>

#include <sstream>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/bridge/InterstitialBridge.h"
#include "engine/src/core/Values.h"
#include "engine/tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

Json::Value parse(const std::string& text) {
    Json::Value json;
    std::istringstream(text) >> json;
    return json;
}

class BridgeTest : public EngineTest {
protected:
    // The handlers refer to locals of the test, and the shared bridge outlives them; both targets
    // used here are therefore cleared.
    ~BridgeTest() override {
        m_bridge.setTarget("shop", nullptr);
        m_bridge.setTarget(InterstitialBridge::kTarget, nullptr);
    }

    Bridge& m_bridge = Bridge::shared();
    std::vector<std::string> m_calls;
};

TEST_F(BridgeTest, MessagesReachTheirTargetAsJson) {
    Json::Value received;
    m_bridge.setTarget("shop", [&](const Json::Value& message) { received = message; });
    auto* list = make<Array>();
    list->add(make<Number>(3));
    list->add(make<Number>(0.5));
    list->add(make<Dictionary>());
    auto* message = make<Dictionary>();
    message->setString("method", "buy");
    message->setBool("gift", true);
    message->set("list", list);

    m_bridge.send("shop", message);
    // Nobody listens at this target. The message is dropped and `received` keeps the one before.
    m_bridge.send("nowhere", make<Dictionary>());

    // JsonCpp tells integers from reals when it compares, so the whole number 3 must arrive as an
    // integer.
    EXPECT_EQ(received, parse(R"({"method": "buy", "gift": true, "list": [3, 0.5, {}]})"));
}

TEST_F(BridgeTest, AnswersComeAFrameLaterWithNumbersAndNullsAsTexts) {
    Ref<Dictionary> answer;
    addBridgeCallback("group", "done", [&](Dictionary* received) { answer = received; });
    m_bridge.answer("done",
                    parse(R"({"id": 100001234567890123, "price": 0.99, "none": null, "list": [{"ok": true}]})"));
    // The answer is queued, not delivered within the call.
    EXPECT_EQ(answer, nullptr);

    runFrames();
    ASSERT_NE(answer, nullptr);
    // The number lies beyond 2^53, where a double no longer holds each integer; as a text it keeps
    // its last digits.
    EXPECT_EQ(answer->getString("id"), "100001234567890123");
    EXPECT_EQ(answer->getString("price"), "0.99");
    // A null is present as an empty text, so the fallback is not used.
    EXPECT_EQ(answer->getString("none", "absent"), "");
    EXPECT_TRUE(answer->get<Array>("list")->get<Dictionary>(0)->get<Bool>("ok")->getValue());

    m_bridge.answer("done", "not an object");
    runFrames();
    // An answer that is no object still calls the callback, with null. The reference held the
    // earlier answer until then, so the null proves the call.
    EXPECT_EQ(answer, nullptr);
}

TEST_F(BridgeTest, TheFirstCallbackOfANameIsServedAndMayRemoveItselfAndDispatch) {
    // The name is too long to be stored within the string itself, and it is read after the
    // callback has removed itself. The bridge must therefore keep the function alive until it
    // returns.
    addBridgeCallback("early", "done", [&, name = std::string(100, 'e')](Dictionary* answer) {
        m_bridge.removeCallbacks("early");
        m_bridge.dispatch("done", answer);
        m_calls.push_back(name.substr(0, 1));
    });
    addBridgeCallback("late", "done", [&](Dictionary* answer) { m_calls.push_back(answer->getString("n")); });
    // No callback has this name, and the answers after it are still served.
    m_bridge.answer("unknown", Json::objectValue);
    m_bridge.answer("done", parse(R"({"n": 1})"));
    m_bridge.answer("done", parse(R"({"n": 2})"));

    runFrames();
    // The first answer goes to the early callback, which removes itself and dispatches it anew.
    // The second, in the same frame, already finds the late one. The dispatched answer waits for
    // the next frame and comes as "1".
    EXPECT_THAT(m_calls, ElementsAre("e", "2"));
    runFrames();
    EXPECT_THAT(m_calls, ElementsAre("e", "2", "1"));
}

struct MockDelegate : InterstitialDelegate {
    MOCK_METHOD(void, didCacheInterstitial, (const char*), (override));
    MOCK_METHOD(void, didFailToLoadInterstitial, (const char*), (override));
    MOCK_METHOD(void, didCloseInterstitial, (const char*), (override));
    MOCK_METHOD(void, didClickInterstitial, (const char*), (override));
};

TEST_F(BridgeTest, AnInterstitialAlwaysReportsBackEvenWithoutAHost) {
    // Strict, so that a report no expectation asks for fails the test.
    testing::StrictMock<MockDelegate> delegate;
    InterstitialBridge& ads = InterstitialBridge::shared();
    ads.setDelegate(&delegate);
    const testing::InSequence inOrder;

    // Called before the expectation exists: a failure reported at once, instead of in a later
    // frame, would be an unexpected call.
    ads.showInterstitial();
    EXPECT_CALL(delegate, didFailToLoadInterstitial(nullptr));
    runFrames();

    // This host makes happen whatever the location names.
    m_bridge.setTarget(InterstitialBridge::kTarget, [&](Json::Value message) {
        message["event"] = message["location"];
        m_bridge.answer(InterstitialBridge::kCallback, message);
    });
    ads.cacheInterstitial("cached");
    for (const char* location : {"closed", "clicked", "junk"}) ads.showInterstitial(location);
    EXPECT_CALL(delegate, didCacheInterstitial(testing::StrEq("cached")));
    EXPECT_CALL(delegate, didCloseInterstitial(testing::StrEq("closed")));
    EXPECT_CALL(delegate, didClickInterstitial(testing::StrEq("clicked")));
    // "junk" is no event the ads know, and it is reported as a failure to load.
    EXPECT_CALL(delegate, didFailToLoadInterstitial(testing::StrEq("junk")));
    runFrames();
}

}  // namespace
}  // namespace engine
