/*
 * Checks how cloud calls become request bodies, and how the queue orders requests and stores the
 * saved ones. Requests are built through the connector and put in a queue, which is then worked
 * off or compared with a second queue loaded from the same file. A queue hands out one request at
 * a time, so the current one has to be finished before another is taken. Other tests write the
 * file by hand to see what a load makes of damaged or oversized content.
 */
#include <gmock/gmock.h>

#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "framework/src/data/Json.h"
#include "framework/src/data/QVSecureJSONDocument.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using testing::ElementsAre;

class CloudRequest : public FrameworkTest {
protected:
    // A request reaches the file only if it and its call are both marked as saved. The defaults
    // leave the request unsaved, so a test that wants it stored passes true for `isSaved`.
    static QVCloudRequest requestOf(const std::string& method, bool isSaved = false, bool isCallSaved = true,
                                    const Json::Value& params = jsonOf(R"({"n": 1})")) {
        QVCloudCall call(method, params);
        call.setIsSaved(isCallSaved);
        return QVCloudConnector::createRequest(call, isSaved);
    }

    /// Works the queue off, and answers the first method of each request.
    static std::vector<std::string> drain(QVCloudRequestQueue& queue) {
        std::vector<std::string> methods;
        // getNextRequest() gives null while a request is in flight as well as when the queue is
        // empty. Finishing first frees one that a test has already taken, which then comes out
        // again as the head; without that step the loop would end at once.
        for (queue.currentRequestIsFinished(); QVCloudRequest* request = queue.getNextRequest();
             queue.currentRequestIsFinished()) {
            methods.push_back(request->getCalls().front().getMethod());
            queue.removeCurrentRequest();
        }
        return methods;
    }

    QVCloudRequestQueue m_queue{"queue", "key"};
};

TEST_F(CloudRequest, OneCallTakesTheSingleFormAndSeveralTheBatchForm) {
    QVCloudRequest request(QVCloudRequest::kCloudRequestCall);
    EXPECT_EQ(request.getFormattedRequestData(), "");

    // Parameters come in the byte order of their keys, capitals first. In the single form true
    // becomes 1, while a list and a real number keep their key with an empty value. The é is
    // escaped as its two UTF-8 bytes.
    request.addCall({"m", jsonOf(R"({"Vl": -3, "UIl": true, "real": 1.5, "list": [1], "text": "a &=é~"})")});
    EXPECT_EQ(request.getFormattedRequestData(), "method=m&UIl=1&Vl=-3&list=&real=&text=a%20%26%3D%C3%A9~");
    request.getCalls() = {{"m&token=x", jsonOf(R"({"a&b=": 1})")}};
    EXPECT_EQ(request.getFormattedRequestData(), "method=m%26token%3Dx&a%26b%3D=1");

    // The id is the call's place in the request, so equal methods stay apart. Inside the batch's
    // JSON true stays true instead of becoming 1, and the final %0A is a line break after the
    // closing bracket.
    request.getCalls() = {{"a", jsonOf(R"({"b": true})")}, {"a", Json::objectValue}};
    EXPECT_EQ(request.getFormattedRequestData(),
              "method=batch&batch=%5B%7B%22id%22%3A0%2C%22method%22%3A%22a%22%2C%22params%22%3A%7B%22b%22%3Atrue%7D%7D"
              "%2C%7B%22id%22%3A1%2C%22method%22%3A%22a%22%2C%22params%22%3A%7B%7D%7D%5D%0A");
}

TEST_F(CloudRequest, AFieldThatCannotBeEscapedLeavesNoFormRatherThanAnEmptyValue) {
    Json::Value params;
    params["data"] = std::string().assign(9'000'000, ' ');
    QVCloudRequest request(QVCloudRequest::kCloudRequestCall);
    request.addCall({"pushData", params});
    EXPECT_EQ(request.getFormattedRequestData(), std::nullopt);
    request.addCall({"pullData", Json::objectValue});
    EXPECT_EQ(request.getFormattedRequestData(), std::nullopt);
}

TEST_F(CloudRequest, ALargeBatchIsSentWhole) {
    Json::Value params;
    params["data"] = std::string(150'000, 'x');
    const std::optional<std::string> body =
        QVCloudConnector::createRequest({{"a", params}, {"b", params}}, false).getFormattedRequestData();
    ASSERT_TRUE(body);
    // No key, method or percent escape in the body holds an x, so the count is exactly the two
    // texts, 2 * 150'000.
    EXPECT_EQ(std::ranges::count(*body, 'x'), 300'000);
    EXPECT_TRUE(body->ends_with("%5D%0A"));
}

TEST_F(CloudRequest, NothingOvertakesTheRequestInFlight) {
    m_queue.addRequest(requestOf("last"));
    m_queue.addRequestOnTop(requestOf("first"));
    const QVCloudRequest* inFlight = m_queue.getNextRequest();
    EXPECT_EQ(inFlight->getRequestStamp(), kStartTime);
    EXPECT_EQ(m_queue.getNextRequest(), nullptr);

    m_queue.addRequestOnTop(requestOf("second"));
    // The request in flight stays the same object at the same address, although another was added
    // on top. That one waits behind it, hence the order first, second, last.
    EXPECT_EQ(m_queue.getCurrentRequest(), inFlight);
    EXPECT_THAT(drain(m_queue), ElementsAre("first", "second", "last"));
    EXPECT_EQ(m_queue.getLastCallStamp(), kStartTime + 4);
}

TEST_F(CloudRequest, TheFileFollowsTheSavedCallsOfSavedRequests) {
    QVCloudRequest stubborn = requestOf("a", true);
    stubborn.setMoveToEndOnBadResponseError(false);
    m_queue.addRequest(stubborn);
    m_queue.addRequest(requestOf("unsaved request"));
    m_queue.addRequest(requestOf("unsaved call", true, false));
    m_queue.addRequest(requestOf("b", true));

    QVCloudRequestQueue reloaded("queue", "key");
    ASSERT_TRUE(reloaded.load());
    const QVCloudRequest& head = *reloaded.getNextRequest();
    EXPECT_FALSE(head.getMoveToEndOnBadResponseError());
    EXPECT_TRUE(head.getMoveToEndOnResponseParsingError());
    EXPECT_EQ(head.getFormattedRequestData(), "method=a&n=1");
    reloaded.moveCurrentRequestToEnd();
    EXPECT_THAT(drain(reloaded), ElementsAre("b", "a"));

    // Draining also emptied the file. A stored queue without entries still loads with success,
    // unlike a file that does not exist.
    ASSERT_TRUE(reloaded.load());
    EXPECT_EQ(reloaded.getSize(), 0u);
}

TEST_F(CloudRequest, ADamagedFileGivesWhatIsSoundInIt) {
    EXPECT_FALSE(m_queue.load());
    // The first three entries hold no usable call and are dropped. The fourth survives through its
    // last call: the method 3 and the list are skipped, the wrongly typed flag is passed over, and
    // params that are not an object count as none.
    QVSecureJSONDocument file("queue", "another key");
    *file.getDocument() = jsonOf(R"({"queue": [7, {"calls": []}, {"calls": "x"},
        {"MoveToEndOnHTTPError": {}, "calls": [{"method": 3}, [], {"method": "sound", "params": [1]}]}]})");
    file.save();

    ASSERT_TRUE(m_queue.load());
    EXPECT_EQ(m_queue.getSize(), 1u);
    EXPECT_EQ(m_queue.getNextRequest()->getFormattedRequestData(), "method=sound");
}

TEST_F(CloudRequest, TheFileKeepsTheOldestSavedRequestsThatFitAndTheQueueKeepsThemAll) {
    // In the second case each text takes 4/10 of the byte limit: two make 8/10 and a third would
    // pass it, so 2 are kept.
    const struct {
        size_t count;
        size_t dataBytes;
        size_t kept;
    } cases[] = {
        {QVCloudRequestQueue::kMaxSavedRequests + 5, 10, QVCloudRequestQueue::kMaxSavedRequests},
        {3, QVCloudRequestQueue::kMaxSavedBytes * 4 / 10, 2},
    };
    for (const auto& [count, dataBytes, kept] : cases) {
        SCOPED_TRACE(count);
        QVCloudRequestQueue queue("bounded", "key");
        for (size_t i = 0; i < count; ++i) {
            queue.addRequest(
                requestOf(std::to_string(i), true, true, json::objectOf({{"data", std::string(dataBytes, 'd')}})));
        }
        EXPECT_EQ(queue.getSize(), count);
        // The loader would take what fits of a file that holds too much, but would call it damaged.
        QVCloudRequestQueue reloaded("bounded", "key");
        ASSERT_TRUE(reloaded.load());
        EXPECT_THAT(m_errorLines, testing::IsEmpty());
        EXPECT_EQ(countLogLines("bounded.damaged"), 0);
        EXPECT_FALSE(std::filesystem::exists(m_folder / "bounded.damaged"));
        const std::vector<std::string> methods = drain(reloaded);
        ASSERT_EQ(methods.size(), kept);
        // Methods are numbered from 0 in the order of adding, so ending at kept - 1 means that the
        // newest were left out.
        EXPECT_EQ(methods.back(), std::to_string(kept - 1));
        EXPECT_EQ(drain(queue).size(), count);
        std::filesystem::remove(m_folder / "bounded");
    }
}

TEST_F(CloudRequest, AFileThatHoldsTooMuchIsKeptAsideAndGivesWhatFits) {
    const struct {
        const char* name;
        size_t count;
        size_t dataBytes;
        size_t loaded;
    } cases[] = {
        {"too many", QVCloudRequestQueue::kMaxSavedRequests + 1, 0, QVCloudRequestQueue::kMaxSavedRequests},
        {"too large", 1, QVCloudRequestQueue::kMaxFileBytes, 0},
    };
    int errors = 0;
    for (const auto& [name, count, dataBytes, loaded] : cases) {
        SCOPED_TRACE(name);
        QVSecureJSONDocument file("queue", "key");
        Json::Value& entries = (*file.getDocument())["queue"] = Json::arrayValue;
        for (size_t i = 0; i < count; ++i) {
            entries.append(jsonOf(R"({"calls": [{"method": "m"}]})"))["calls"][0]["params"]["data"] =
                std::string(dataBytes, 'd');
        }
        file.save();
        // On disk, as another program or damage would leave it.
        engine::FileWriter::shared().finish();
        // Read before the load, which puts the file aside under the other name.
        const std::optional<std::string> bytes = engine::readFile(m_folder / "queue");

        QVCloudRequestQueue queue("queue", "key");
        EXPECT_EQ(queue.load(), loaded > 0);
        EXPECT_EQ(queue.getSize(), loaded);
        EXPECT_EQ(engine::readFile(m_folder / "queue.damaged"), bytes);
        EXPECT_EQ(countLogLines("queue.damaged"), ++errors);

        queue.addRequest(requestOf("next", true));
        QVCloudRequestQueue reloaded("queue", "key");
        ASSERT_TRUE(reloaded.load());
        // After "too many" the queue is already full, so the file stays at the limit; after "too
        // large" it holds just the new request.
        EXPECT_EQ(reloaded.getSize(), std::min(loaded + 1, QVCloudRequestQueue::kMaxSavedRequests));
    }
}

TEST_F(CloudRequest, ARequestThatCanNeverFitIsDroppedOnceAndHoldsNothingBack) {
    QVSecureJSONDocument file("queue", "key");
    Json::Value& entries = (*file.getDocument())["queue"] = Json::arrayValue;
    for (const char* method : {"first", "huge", "last"}) {
        Json::Value& call = entries.append(Json::objectValue)["calls"].append(Json::objectValue);
        call["method"] = method;
        call["params"]["data"] =
            std::string(method == std::string("huge") ? QVCloudRequestQueue::kMaxSavedBytes : 10, 'd');
    }
    file.save();
    engine::FileWriter::shared().finish();
    // The file as a whole must be within its own limit. Otherwise the load would put it aside as
    // damaged, and the rule for a single request would not be reached.
    ASSERT_LE(std::filesystem::file_size(m_folder / "queue"), QVCloudRequestQueue::kMaxFileBytes);

    QVCloudRequestQueue queue("queue", "key");
    ASSERT_TRUE(queue.load());
    EXPECT_EQ(countLogLines("can never fit"), 1);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "queue.damaged"));
    // The text alone fills kMaxSavedBytes, so the request passes the limit with its method. It
    // stays in memory but out of the file, adds no second log line, and the request after it is
    // still stored.
    queue.addRequest(requestOf("huge later", true, true,
                               json::objectOf({{"data", std::string(QVCloudRequestQueue::kMaxSavedBytes, 'd')}})));
    queue.addRequest(requestOf("after it", true));

    QVCloudRequestQueue reloaded("queue", "key");
    ASSERT_TRUE(reloaded.load());
    EXPECT_THAT(drain(reloaded), ElementsAre("first", "last", "after it"));
    EXPECT_EQ(countLogLines("can never fit"), 1);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "queue.damaged"));
    EXPECT_THAT(drain(queue), ElementsAre("first", "last", "huge later", "after it"));
}

}  // namespace
}  // namespace qv
