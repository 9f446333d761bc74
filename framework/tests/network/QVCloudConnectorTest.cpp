// The connector against a scripted service. The tests of the development service run it against a real one.

#include <gmock/gmock.h>

#include <deque>

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Values.h"
#include "engine/src/files/Files.h"
#include "framework/src/network/cloud/QVCloudConflictPopup.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/platform/QVSharedInfos.h"
#include "framework/src/platform/Settings.h"
#include "framework/src/utils/Sha1.h"
#include "framework/tests/support/FrameworkTest.h"
#include "framework/tests/support/LoopbackServer.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Returns the value as it was sent, still escaped, or an empty text if there is no such field. The
// ampersand put in front lets the first field match and keeps "nid" from matching the end of a
// longer name. It also shifts the search by one, so `at` is where the name starts in `body`: for
// "appid=7&nid=x" that is 8, and the value starts at 8 + 3 + 1 = 12.
std::string fieldOf(const std::string& body, const std::string& name) {
    const size_t at = ('&' + body).find('&' + name + '=');
    if (at == std::string::npos) return {};
    const size_t start = at + name.size() + 1;
    return body.substr(start, body.find('&', start) - start);
}

std::string resultsReply(const std::string& results) {
    return R"({"type":"call","results":)" + results + '}';
}

std::string errorReply(int code) {
    return R"({"error":"refused","code":)" + std::to_string(code) + '}';
}

// Puts the connector in front of a loopback service that answers from two scripts, one for logins
// and one for calls. A test queues calls, lets them run with drain() or one by one with
// exchange(), and then compares traffic(), what the service got, with m_answered, the calls whose
// callback has run.
class CloudConnector : public FrameworkTest {
protected:
    CloudConnector() {
        editSettings().serviceHost = m_server.getHost();
        m_connector = engine::makeRef<QVCloudConnector>("7", "the-app-key", QVCloudConnector::kCloudArchProd, "app",
                                                        "queue", "key");
        m_connector->setCanShowConflictPopup(true);
        // A mark in the local copy, by which tests see whether a reply has replaced the user data.
        document().getUserData()["coins"] = 1;
    }

    QVCloudUserDataDocument& document() { return *m_connector->getUserDataDocument(); }

    /// The next replies to calls, or to logins. Once they run out, a call is acknowledged and a login is granted.
    /// The replies to calls have the statuses of `callStatuses` in turn, and then 200.
    void script(std::deque<std::string> calls, std::deque<std::string> logins = {}, std::deque<int> callStatuses = {}) {
        const std::lock_guard lock(m_mutex);
        // Whatever the last script left over is thrown away, so a new script never starts with old
        // replies.
        m_callReplies = std::move(calls);
        m_loginReplies = std::move(logins);
        m_callStatuses = std::move(callStatuses);
    }

    // The callback records the method's name, so m_answered gives the order in which calls were
    // answered, and a call that was dropped is missing from it.
    QVCloudCall callOf(const std::string& method) {
        return {method, Json::objectValue, [this, method](const std::string&) { m_answered.push_back(method); }};
    }
    void queue(const QVCloudCall& call) { m_connector->addAndProcessRequest(m_connector->createRequest(call, false)); }

    void drain() {
        // The transfers are finished on each pass before the queue is looked at, so a reply can
        // empty it in that same pass. A queue that never empties ends only this function, since
        // ASSERT returns from the function it stands in, and the test goes on.
        ASSERT_TRUE(runUntil([this] { return finishTransfers(), m_connector->getqueue()->getSize() == 0; }));
    }
    /// Runs frames until the next request is in flight, and answers how many seconds that took.
    float runUntilSent() {
        // The result is 0 when a request is already in flight at the call.
        const double start = engine::monotonicTime();
        EXPECT_TRUE(runUntil([this] { return m_connector->getqueue()->getIsProcessing(); }));
        return static_cast<float>(engine::monotonicTime() - start);
    }
    /// Lets `count` requests be answered.
    void exchange(int count) {
        for (int i = 0; i < count; ++i) runUntilSent(), finishTransfers();
    }

    /// "login <identity>" or "<method> <token>", for each request that the service got.
    std::vector<std::string> traffic() const {
        std::vector<std::string> lines;
        for (const auto& request : m_server.getRequests()) {
            const std::string& body = request.body;
            // A batch appears as "batch <token>", without the names of the calls inside it.
            lines.push_back(request.path.ends_with("auth") ? "login " + fieldOf(body, "nid")
                                                           : fieldOf(body, "method") + ' ' + fieldOf(body, "token"));
        }
        return lines;
    }

    // Posts the same notification by which the social bridge announces an identity.
    static void changeIdentity(const std::string& id) {
        const auto identity = engine::makeRef<engine::Dictionary>();
        identity->setString("id", id);
        identity->setString("device", "facebook");
        engine::NotificationCenter::shared().post(QVCloudConnector::kCheckForNIDChangeNotification, identity);
    }

    QVCloudConflictPopup* popup() const {
        // At most one node may be in the scene, so this also checks that popups do not pile up.
        EXPECT_LE(scene().getChildren().size(), 1u);
        return scene().getChildren().empty() ? nullptr
                                             : dynamic_cast<QVCloudConflictPopup*>(scene().getChildren()[0].get());
    }

    // Guards the three scripts below. They stand before m_server, whose handler uses them, and so
    // are built before it and destroyed after it.
    std::mutex m_mutex;
    std::deque<std::string> m_callReplies;
    std::deque<std::string> m_loginReplies;
    std::deque<int> m_callStatuses;
    LoopbackServer m_server{[this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        const std::lock_guard lock(m_mutex);
        const bool isLogin = request.path.ends_with("auth");
        std::deque<std::string>& replies = isLogin ? m_loginReplies : m_callReplies;
        const std::string id = fieldOf(request.body, "nid");
        if (replies.empty()) {
            // A granted login makes the token and the zpid out of the identity: "robin" gets
            // T-robin and Z-robin. The token in a line of traffic() therefore tells on whose
            // behalf the call was made. "SYNC" is the reply that leaves the synchronisation
            // nothing to do.
            return {isLogin ? R"({"token":"T-)" + id + R"(","zpid":"Z-)" + id + "\"}" : resultsReply("\"SYNC\"")};
        }
        const std::string reply = replies.front();
        replies.pop_front();
        // Logins do not use up a status, so callStatuses lines up with the replies to calls alone.
        if (isLogin || m_callStatuses.empty()) return {reply};
        const int status = m_callStatuses.front();
        m_callStatuses.pop_front();
        return {reply, status};
    }};
    // Declared after the server, and so destroyed before it.
    engine::Ref<QVCloudConnector> m_connector;
    std::vector<std::string> m_answered;
};

TEST_F(CloudConnector, LogsInAtOnceAndSendsTheSignedCallASecondLater) {
    // With nothing queued, not even a login is sent.
    runSeconds(2);
    EXPECT_TRUE(traffic().empty());

    queue(m_connector->deleteInbox(4));
    // The call needs a token, so the login goes first and without delay. The call follows a second
    // after it.
    EXPECT_EQ(runUntilSent(), 0);
    finishTransfers();
    EXPECT_NEAR(runUntilSent(), 1, 0.05);
    drain();

    const auto requests = m_server.getRequests();
    ASSERT_EQ(requests.size(), 2u);
    // The time is taken from the request itself because it changes with each run. The hash must be
    // the SHA-1 of that time followed by the signing secret.
    const auto signature = [](const std::string& body) {
        return "&t=" + fieldOf(body, "t") + "&h=" + sha1Hex(fieldOf(body, "t") + settings().signingSecret);
    };
    EXPECT_EQ(requests[0].path, "/app/cloud/auth");
    EXPECT_EQ(requests[0].body,
              "method=&device=android&key=the-app-key&nid=test-device&appid=7" + signature(requests[0].body));
    EXPECT_EQ(requests[1].path, "/app/cloud/call");
    EXPECT_EQ(requests[1].body, "method=deleteInbox&index=4&appid=7&token=T-test-device" + signature(requests[1].body));
    EXPECT_EQ(document().getZPID(), "Z-test-device");
    EXPECT_EQ(QVSharedInfos::getZPID(), "Z-test-device");
    EXPECT_EQ(document().getCloudVersion(), 0);
}

TEST_F(CloudConnector, AnErrorCodeDropsTheCallOrHasItSentAgain) {
    std::vector<std::string> refused;
    const auto observation = engine::NotificationCenter::shared().observe(
        QVCloudConnector::kFBTokenInvalidNotification,
        [&](engine::Object* method) { refused.push_back(static_cast<engine::String*>(method)->getValue()); });
    // Each script holds one refusal, so a call that is sent again is acknowledged. 6, 7 and 8 drop
    // the call, 10 drops it and posts its method, 9 logs in again before the call is repeated, and
    // 11 repeats it with the token at hand. The two logins are the first one and that after code
    // 9.
    for (const int code : {6, 7, 8, 9, 10, 11}) {
        script({errorReply(code)});
        queue(callOf(std::to_string(code)));
        drain();
    }
    EXPECT_THAT(m_answered, ElementsAre("9", "11"));
    EXPECT_THAT(refused, ElementsAre("10"));
    EXPECT_EQ(std::ranges::count(traffic(), "login test-device"), 2);
}

TEST_F(CloudConnector, EachCallbackGetsItsReplyAsCompactJsonOnALine) {
    std::vector<std::string> texts;
    const auto call = [&texts](const char* method) {
        return QVCloudCall(method, Json::objectValue, [&texts](const std::string& reply) { texts.push_back(reply); });
    };
    // The reply is rewritten, not passed through: keys are sorted, 2.50 becomes 2.5, 1e3 becomes
    // 1000.0, and characters outside ASCII stay escaped. In the batch, b is refused with code 9
    // and sent again by itself, so its reply comes last, after those of a and c.
    script(
        {R"( { "type" : "call", "results" : { "b" : [ 1, 2.50, -0.0, 1e3, "\u00e9\"\n\u0000" ], "a" : null } } )",
         R"({"type":"call","method":"batch","results":[ {"n": [ ]}, {"error":"x","code":9}, {"s": "\ud83d\ude00"} ]})"});
    queue(call("single"));
    m_connector->addAndProcessRequest(m_connector->createRequest({call("a"), call("b"), call("c")}, false));
    drain();
    EXPECT_THAT(texts, ElementsAre(R"({"results":{"a":null,"b":[1,2.5,-0.0,1000.0,"\u00e9\"\n\u0000"]},"type":"call"})"
                                   "\n",
                                   "{\"n\":[]}\n",
                                   R"({"s":"\ud83d\ude00"})"
                                   "\n",
                                   R"({"results":"SYNC","type":"call"})"
                                   "\n"));
}

/// The connector of a game that keeps each friends reply as the base's reader gives it: as text.
class FriendsKeeper : public QVCloudConnector {
public:
    using QVCloudConnector::QVCloudConnector;
    // The pointer leads to a std::string here, and the cast is valid for nothing else. The text is
    // copied, not kept by its address.
    void getFriendsCallback(void* friends) override { replies.push_back(*static_cast<const std::string*>(friends)); }
    std::vector<std::string> replies;
};

TEST_F(CloudConnector, AFriendsReplyReachesTheFriendsCallbackAlsoInABatch) {
    const auto keeper =
        engine::makeRef<FriendsKeeper>("7", "the-app-key", QVCloudConnector::kCloudArchProd, "app", "queue", "key");
    // Takes the fixture's place, so that queue() and drain() work on this connector.
    m_connector = keeper;
    // The batch is answered by position: the refused friends call gets no callback, `other` gets
    // the empty object, and the last friends call gets the empty list through
    // getFriendsCallback().
    script({resultsReply(R"([{"facebook": {"nid": "1"}}])"),
            R"({"type":"call","method":"batch","results":[{"error":"x","code":10}, {}, {"results": []}]})"});
    queue(m_connector->getFriends("token", ""));
    m_connector->addAndProcessRequest(m_connector->createRequest(
        {m_connector->getFriends("refused", ""), callOf("other"), m_connector->getFriends("token", "")}, false));
    drain();
    EXPECT_THAT(keeper->replies, ElementsAre(R"({"results":[{"facebook":{"nid":"1"}}],"type":"call"})"
                                             "\n",
                                             R"({"results":[]})"
                                             "\n"));
    EXPECT_THAT(m_answered, ElementsAre("other"));
}

TEST_F(CloudConnector, AFailedRequestWaitsLongerEachTimeAndLetsOthersPass) {
    // The first, third and fourth replies go to "unlucky": an empty body, an array instead of an
    // object, and nesting too deep to read. The second goes to "lucky", which is let through
    // between the attempts.
    script({"", resultsReply("1"), "[1]", std::string(5000, '[')});
    queue(callOf("unlucky"));
    queue(callOf("lucky"));
    exchange(1);
    // The sends are unlucky, lucky and then unlucky three times, the pauses before the last three
    // growing from 2 to 4 seconds. The script has run out by the fifth, which is acknowledged.
    for (const float delay : {1, 1, 2, 3, 4}) {
        EXPECT_NEAR(runUntilSent(), delay, 0.05);
        finishTransfers();
    }
    EXPECT_THAT(m_answered, ElementsAre("lucky", "unlucky"));
}

TEST_F(CloudConnector, AFailedLoginStaysTheOnlyOneAndGoesFirst) {
    script({}, {errorReply(1), "junk"});
    queue(callOf("call"));
    exchange(1);
    m_connector->synchronize();
    m_connector->synchronize();
    // The failed login, the call and one synchronisation: the second synchronize() adds nothing
    // while the first is waiting, and neither adds another login.
    EXPECT_EQ(m_connector->getqueue()->getSize(), 3u);
    drain();
    // The two failed logins are repeated before anything else is sent. The synchronisation then
    // goes ahead of the call that was queued before it.
    EXPECT_THAT(traffic(), ElementsAre("login test-device", "login test-device", "login test-device",
                                       "checkSaveStatus T-test-device", "call T-test-device"));
}

TEST_F(CloudConnector, OnlyTheUnansweredCallsOfABatchAreSentAgain) {
    // In the first reply a is answered, the 5 for b is no object, c is dropped by its code 7, and
    // d gets no entry. So b and d go out as a smaller batch. Code 9 refuses that batch as a whole,
    // which costs a login and a repeat. The last reply has one entry, for b, and leaves d to be
    // sent alone as a plain call.
    script({R"({"type":"call","method":"batch","results":[{}, 5, {"error":"x","code":7}]})", errorReply(9),
            R"({"type":"call","method":"batch","results":[{}]})"});
    m_connector->addAndProcessRequest(
        m_connector->createRequest({callOf("a"), callOf("b"), callOf("c"), callOf("d")}, false));
    drain();
    EXPECT_THAT(m_answered, ElementsAre("a", "b", "d"));
    EXPECT_THAT(traffic(), ElementsAre(StartsWith("login"), StartsWith("batch"), StartsWith("batch"),
                                       StartsWith("login"), StartsWith("batch"), StartsWith("d ")));
}

TEST_F(CloudConnector, SendsNothingOfflineAndCatchesUpByItself) {
    setConnected(false);
    queue(callOf("call"));
    runSeconds(5);
    EXPECT_FALSE(m_connector->getqueue()->getIsProcessing());
    EXPECT_TRUE(traffic().empty());

    // Nothing is queued anew here: the call that waited through the five seconds has to go out by
    // itself.
    setConnected(true);
    drain();
    EXPECT_THAT(m_answered, ElementsAre("call"));
}

TEST_F(CloudConnector, NoSecretReachesTheLog) {
    QVCloudConnector::s_isLogEnabled = true;
    // The first reply breaks off within the token, so it cannot be read as JSON, and its raw text
    // must not be logged either. The second one grants the login.
    script({}, {R"({ "token" : "sesame-cut-sho)", R"({"token":"sesame"})"});
    // The quote makes the token look different once it is escaped, and a mask that searches for
    // the plain spelling would miss it. "visible" is no secret and has to be in the log, which
    // shows that the calls are logged at all.
    const QVCloudCall friends = m_connector->getFriends("quote\"sesame", "visible");
    const QVCloudCall push = m_connector->setNotificationToken("sesame");
    const QVCloudCall batch = m_connector->batch(R"([{"params": {"accessToken": "sesame"}}])");
    for (const QVCloudCall& call : {friends, push, batch}) queue(call);
    m_connector->addAndProcessRequest(m_connector->createRequest({friends, push, batch}, false));
    m_connector->addAndProcessRequest(
        m_connector->createRequest(m_connector->sendOpenGraph("sesame", "", "", ""), true));
    // Reads a queue under the same two names as the connector's, as loading requests is one more
    // place where they may be logged.
    QVCloudRequestQueue("queue", "key").load();
    drain();

    EXPECT_EQ(countLogLines("visible"), 2);
    EXPECT_EQ(countLogLines("Method: sendOpenGraph."), 1);
    EXPECT_EQ(countLogLines("sesame"), 0);
    EXPECT_EQ(countLogLines("the-app-key"), 0);
}

TEST_F(CloudConnector, ATokenGoesOutWholeAndNeverReachesTheLogHoweverItIsSpelled) {
    QVCloudConnector::s_isLogEnabled = true;
    for (const char* login : {R"({"token": "sesame&tail=open"})", R"({"tok\u0065n": "sesame&tail=open"})",
                              R"({"token": "s\u0065same&tail=open"})"}) {
        SCOPED_TRACE(login);
        // A fresh connector has no token yet, so each round logs in with its own reply.
        m_connector = engine::makeRef<QVCloudConnector>("7", "the-app-key", QVCloudConnector::kCloudArchProd, "app",
                                                        "queue", "key");
        script({}, {login});
        queue(callOf("call"));
        drain();
        EXPECT_EQ(fieldOf(m_server.getRequests().back().body, "token"), "sesame%26tail%3Dopen");
    }
    EXPECT_EQ(countLogLines("token=***&t="), 3);
    EXPECT_EQ(countLogLines("sesame"), 0);
    EXPECT_EQ(countLogLines("tail"), 0);
}

TEST_F(CloudConnector, ALogTurnedOnWhileACallIsInFlightShowsItsReply) {
    // Gets the login out of the way, so that the request caught in flight below is the call
    // itself.
    queue(callOf("first"));
    drain();
    script({resultsReply(R"("shown-later")")});
    queue(callOf("call"));
    runUntilSent();
    QVCloudConnector::s_isLogEnabled = true;
    drain();
    EXPECT_EQ(countLogLines("shown-later"), 1);
    EXPECT_THAT(m_answered, ElementsAre("first", "call"));
}

TEST_F(CloudConnector, ANewIdentityRegistersThePushTokenAgainAndSynchronises) {
    answer("QVNotification::sendRemoteNotificationToken", jsonOf(R"({"token": "push"})"));
    drain();
    // The device is the identity already, so nothing is queued.
    changeIdentity(kDeviceIdentifier);
    EXPECT_EQ(m_connector->getqueue()->getSize(), 0u);

    changeIdentity("robin");
    drain();
    EXPECT_THAT(traffic(), ElementsAre("login test-device", "setNotificationToken T-test-device", "login robin",
                                       "checkSaveStatus T-robin", "setNotificationToken T-robin"));
    // Requests 0 and 1 belong to the device, and 2 is the login of robin. Its device field comes
    // from the new identity, not from the platform.
    EXPECT_THAT(m_server.getRequests()[2].body, HasSubstr("device=facebook"));
}

TEST_F(CloudConnector, TheOldIdentitysLoginInFlightIsDiscarded) {
    // The login goes into flight at once, so the identity changes before its reply is in. That
    // reply must not leave the token or the zpid of the device behind.
    m_connector->synchronize();
    changeIdentity("robin");
    drain();
    EXPECT_THAT(traffic(), ElementsAre("login test-device", "login robin", "checkSaveStatus T-robin"));
    EXPECT_EQ(document().getZPID(), "Z-robin");
}

TEST_F(CloudConnector, TheOldIdentitysWaitingLoginIsDiscarded) {
    script({}, {"junk"});
    m_connector->synchronize();
    // The login has failed and is waiting to be repeated when the identity changes. It must not be
    // sent a second time.
    exchange(1);
    changeIdentity("robin");
    drain();
    EXPECT_THAT(traffic(), ElementsAre("login test-device", "login robin", "checkSaveStatus T-robin"));
}

TEST_F(CloudConnector, TheOldIdentitysPushNeverReachesTheNewAccount) {
    script({resultsReply("\"PUSH\"")});
    m_connector->synchronize();
    // The login and the check are answered, and the push that was asked for is still to be sent.
    // The identity changes at that moment, and no pushData may follow, as it would store one
    // player's data in another's account.
    exchange(2);
    changeIdentity("robin");
    drain();
    EXPECT_THAT(traffic(), ElementsAre("login test-device", "checkSaveStatus T-test-device", "login robin",
                                       "checkSaveStatus T-robin"));
}

TEST_F(CloudConnector, TheOldIdentitysConflictIsWithdrawn) {
    // The copy from the service carries no time, so the popup shows its substitute text in place
    // of a date.
    script({resultsReply("\"CONFLICT\""), resultsReply(R"({"data": {"progress": [1]}, "UI": 1, "V": 1})")});
    document().markProgress();
    m_connector->synchronize();
    drain();
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->getDistantDateLabel()->getText(), "Timestamp seems\nunavailable.");

    changeIdentity("robin");
    // The popup has to go with the notification itself, before another frame runs.
    EXPECT_FALSE(popup());
    drain();
    EXPECT_FALSE(m_connector->getIsInConflict());
}

TEST_F(CloudConnector, AMalformedPullChangesNothing) {
    // In each reply one thing is wrong: data that is no object, a UI given as text, a V with a
    // fraction, past 32 bits or absent, or results that are no object. A copy accepted in part
    // would lose the coins or change the id.
    for (const char* results : {R"({"data": null, "UI": 1, "V": 1})", R"({"data": "text", "UI": 1, "V": 1})",
                                R"({"data": [], "UI": 1, "V": 1})", R"({"data": {}, "UI": "1", "V": 1})",
                                R"({"data": {}, "UI": 1, "V": 1.5})", R"({"data": {}, "UI": 1, "V": 99999999999})",
                                R"({"data": {}, "UI": 1})", "[]"}) {
        script({resultsReply(results)});
        queue(m_connector->pullData());
        drain();
        EXPECT_EQ(document().getUserData()["coins"], 1) << results;
        EXPECT_EQ(document().getCloudUniqueID(), 0) << results;
    }
}

TEST_F(CloudConnector, ACopyWithARawTabInATextIsPulledWhole) {
    // The \t is a real tab in the reply, not an escape, and V is written with a leading zero.
    // Strict JSON allows neither, yet the copy has to be read with its tab kept and V as 1.
    script({resultsReply("\"PULL\""), resultsReply("{\"data\": {\"coins\": 8642, \"name\": \"Ann\tMarie\"}, \"UI\": 3, "
                                                   "\"V\": 01}")});
    m_connector->synchronize();
    drain();
    EXPECT_EQ(document().getUserData()["coins"], 8642);
    EXPECT_EQ(document().getUserData()["name"], "Ann\tMarie");
    EXPECT_EQ(document().getCloudUniqueID(), 3);
    EXPECT_EQ(document().getCloudVersion(), 1);
}

TEST_F(CloudConnector, JunkOrARefusalAtAnyStepLetsTheNextSynchronisationAskAgain) {
    const std::string push = resultsReply("\"PUSH\"");
    const std::string conflict = resultsReply("\"CONFLICT\"");
    // The synchronisation is broken off at each of its steps: at the check, at the push, and at
    // the pull that follows a conflict, by junk or by a refusal.
    const std::deque<std::string> cases[] = {
        {"{}"}, {errorReply(7)}, {push, errorReply(8)}, {conflict, "{}"}, {conflict, errorReply(7)}};
    for (const auto& replies : cases) {
        script(replies);
        m_connector->synchronize();
        drain();
        m_connector->synchronize();
        // Had the broken synchronisation still counted as under way, this one would have been
        // ignored and the queue would be empty.
        EXPECT_EQ(m_connector->getqueue()->getSize(), 1u) << replies.front() << replies.back();
        drain();
        EXPECT_FALSE(popup());
    }
    EXPECT_EQ(document().getUserData()["coins"], 1);
}

TEST_F(CloudConnector, APushThatCannotBeEscapedIsNeitherSentNorRecordedAndTheNextGoesWhole) {
    // The library escapes no more than a few megabytes.
    document().getUserData()["pad"] = std::string().assign(9'000'000, ' ');
    const int version = document().getCloudVersion();
    // The first "PUSH" answers the first check. As no push is sent after it, the second "PUSH" is
    // left for the second check, and the last reply for the push that does go out.
    script({resultsReply("\"PUSH\""), resultsReply("\"PUSH\""), resultsReply(R"({"UI": 3, "V": 40})")});
    m_connector->synchronize();
    drain();
    EXPECT_THAT(traffic(), ElementsAre("login test-device", "checkSaveStatus T-test-device"));
    EXPECT_EQ(document().getCloudUniqueID(), 0);
    EXPECT_EQ(document().getCloudVersion(), version);
    EXPECT_EQ(countLogLines("pushData cannot be written as a form"), 1);
    // The synchronisation must be over although its push was never sent, or the next synchronize()
    // would do nothing.
    EXPECT_FALSE(m_connector->getIsSynchronizationQueued());

    document().getUserData().removeMember("pad");
    m_connector->synchronize();
    drain();
    EXPECT_THAT(traffic(), ElementsAre("login test-device", "checkSaveStatus T-test-device",
                                       "checkSaveStatus T-test-device", "pushData T-test-device"));
    EXPECT_THAT(fieldOf(m_server.getRequests().back().body, "data"), HasSubstr("coins"));
    // The id and the version are those of the reply to the push, not numbers counted on locally.
    EXPECT_EQ(document().getCloudUniqueID(), 3);
    EXPECT_EQ(document().getCloudVersion(), 40);
}

TEST_F(CloudConnector, ALoginThatBringsNoTokenWaitsLongerEachTime) {
    // An object without a token, a refusal and a token that is a number are all failed logins.
    // Code 7 would drop a call, but a login is repeated.
    script({}, {"{}", errorReply(7), R"({"token": 5})"});
    queue(callOf("call"));
    // The first login goes out at once, and each failure adds a second to the next pause. The
    // fourth finds the script empty and is granted.
    for (const float delay : {0, 1, 2, 3}) {
        EXPECT_NEAR(runUntilSent(), delay, 0.05);
        finishTransfers();
    }
    drain();
    EXPECT_THAT(m_answered, ElementsAre("call"));
}

TEST_F(CloudConnector, AReplyPastItsBoundEndsItsCallAtOnceAndALoginOrATokenPastItsBoundIsAFailure) {
    constexpr size_t kReplyBound = 4 * 1024 * 1024;
    constexpr size_t kLoginReplyBound = 512 * 1024;
    // Puts spaces in front, which JSON ignores, so that a reply differs in nothing but its length.
    // `bytes` must not be less than the length of the reply, or the subtraction would wrap around.
    const auto paddedTo = [](size_t bytes, const std::string& reply) {
        return std::string(bytes - reply.size(), ' ') + reply;
    };
    // The first login reply is one byte too long and the second holds a token of 4097 characters.
    // Both are failures that are tried again, and the third login gets the default grant.
    script({paddedTo(kReplyBound + 1, resultsReply("1")), paddedTo(kReplyBound, resultsReply("1"))},
           {paddedTo(kLoginReplyBound + 1, R"({"token": "T"})"), R"({"token": ")" + std::string(4097, 't') + "\"}"});
    // The long reply would be as long again: its call is not sent a second time, and the next call takes the reply
    // at the bound.
    queue(callOf("long"));
    drain();
    queue(callOf("call"));
    drain();
    EXPECT_THAT(m_answered, ElementsAre("call"));
    EXPECT_THAT(traffic(), ElementsAre("login test-device", "login test-device", "login test-device",
                                       "long T-test-device", "call T-test-device"));
}

TEST_F(CloudConnector, EachStepOfTheSynchronisationTakesAReplyAsLongAsWhatItHolds) {
    const auto paddedTo = [](size_t bytes, const std::string& reply) {
        return std::string(bytes - reply.size(), ' ') + reply;
    };
    const std::string copy = resultsReply(R"({"UI": 8, "V": 9, "data": {"coins": 50}})");
    // The first synchronisation ends at a check that is one byte too long. The second passes its
    // check at the bound and ends at a pull one byte too long. The third gets both at their bounds
    // and takes the copy.
    script({paddedTo(QVCloudSynchronization::kMaxStepReplyBytes + 1, resultsReply("\"PULL\"")),
            paddedTo(QVCloudSynchronization::kMaxStepReplyBytes, resultsReply("\"PULL\"")),
            paddedTo(QVCloudSynchronization::kMaxPullReplyBytes + 1, copy),
            paddedTo(QVCloudSynchronization::kMaxStepReplyBytes, resultsReply("\"PULL\"")),
            paddedTo(QVCloudSynchronization::kMaxPullReplyBytes, copy)});
    // A step whose reply is past its bound ends, and the next synchronisation asks again.
    for (int synchronisation = 0; synchronisation < 3; ++synchronisation) {
        m_connector->synchronize();
        drain();
    }
    EXPECT_THAT(traffic(),
                ElementsAre("login test-device", "checkSaveStatus T-test-device", "checkSaveStatus T-test-device",
                            "pullData T-test-device", "checkSaveStatus T-test-device", "pullData T-test-device"));
    EXPECT_EQ(document().getUserData()["coins"], 50);
    EXPECT_EQ(document().getCloudUniqueID(), 8);
}

TEST_F(CloudConnector, AnErrorPageIsAFailedTransferHoweverLongItIs) {
    constexpr int kUnavailable = 503;
    const std::string page = "<html><body>Service unavailable</body></html>";
    const std::string longPage = page + std::string(20 * 1024, ' ');
    // The page must be longer than a step may be. With a status of 200 such a reply would end the
    // step for good, and the test would not tell the two cases apart.
    ASSERT_GT(longPage.size(), QVCloudSynchronization::kMaxStepReplyBytes);
    // Three failed transfers lead to three repeats, and the fourth check is acknowledged. That
    // makes four checks after one login, for the long pages as for the short one.
    script({longPage, page, longPage}, {}, {kUnavailable, kUnavailable, kUnavailable});
    m_connector->synchronize();
    drain();
    EXPECT_THAT(traffic(),
                ElementsAre("login test-device", "checkSaveStatus T-test-device", "checkSaveStatus T-test-device",
                            "checkSaveStatus T-test-device", "checkSaveStatus T-test-device"));
}

TEST_F(CloudConnector, AnExchangeRateTakesAReplyAsLongAsANumber) {
    const std::string rate = resultsReply(R"({"apple_rate": 0.7})");
    const std::string padded(QVCloudConnector::kMaxRatesReplyBytes - rate.size(), ' ');
    // The first reply is one byte past the bound, the second exactly at it. Each ask appears once
    // in the traffic, so the reply that is too long is not asked for again.
    script({' ' + padded + rate, padded + rate});
    for (int ask = 0; ask < 2; ++ask) {
        queue(m_connector->getAppleRates());
        drain();
    }
    EXPECT_THAT(traffic(),
                ElementsAre("login test-device", "getAppleRates T-test-device", "getAppleRates T-test-device"));
}

TEST_F(CloudConnector, TheHistoryIsLoggedAsTheWorkerReadItWithWhatMakesNoSenseAsZero) {
    script({resultsReply(
        R"({"appid": 7, "UIs": 8, "Vs": 9, "history": [{"UIl": 1, "Vl": 2}, "none", {"UIl": 3.0, "Vl": "4"}]})")});
    queue(m_connector->getHistory());
    drain();
    std::vector<std::string> lines;
    // The log has other lines too, and only those of the history contain "UIs". The heading is a
    // single entry with line breaks in it.
    std::ranges::copy_if(m_logLines, std::back_inserter(lines),
                         [](const std::string& line) { return line.find("UIs") != line.npos; });
    // 3.0 is a whole number and is read as 3. The text "4" is no number and gives 0, and an entry
    // that is no object gives 0 for both.
    EXPECT_THAT(lines, ElementsAre("appid: 7\nUIs: 8\nVs: 9", "\tUIs: 1, Vs: 2", "\tUIs: 0, Vs: 0", "\tUIs: 3, Vs: 0"));
}

TEST_F(CloudConnector, APopupWithoutItsLayoutBlocksNothing) {
    // Points the files at the test's own folder, where the popup's layout is not found. It is
    // still created, but without labels, and it must not take touches, or the player would be
    // stuck behind a popup with no buttons.
    engine::Files::shared().setAssetRoot(m_folder);
    m_connector->showConflictPopup();
    ASSERT_TRUE(popup());
    EXPECT_FALSE(popup()->getLocalDateLabel());
    EXPECT_FALSE(popup()->isTouchEnabled());
}

}  // namespace
}  // namespace qv
