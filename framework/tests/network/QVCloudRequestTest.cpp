#include <gmock/gmock.h>

#include "framework/src/data/QVSecureJSONDocument.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/tests/support/FrameworkTest.h"

namespace qv {
namespace {

using testing::ElementsAre;

class CloudRequest : public FrameworkTest {
protected:
    static QVCloudRequest requestOf(const std::string& method, bool isSaved = false, bool isCallSaved = true) {
        QVCloudCall call(method, jsonOf(R"({"n": 1})"));
        call.setIsSaved(isCallSaved);
        return QVCloudConnector::createRequest(call, isSaved);
    }

    /// Works the queue off, and answers the first method of each request.
    static std::vector<std::string> drain(QVCloudRequestQueue& queue) {
        std::vector<std::string> methods;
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

    request.addCall({"m", jsonOf(R"({"Vl": -3, "UIl": true, "real": 1.5, "list": [1], "text": "a &=é~"})")});
    EXPECT_EQ(request.getFormattedRequestData(), "method=m&UIl=1&Vl=-3&list=&real=&text=a%20%26%3D%C3%A9~");

    request.getCalls() = {{"a", jsonOf(R"({"b": true})")}, {"a", Json::objectValue}};
    EXPECT_EQ(request.getFormattedRequestData(),
              "method=batch&batch=%5B%7B%22id%22%3A0%2C%22method%22%3A%22a%22%2C%22params%22%3A%7B%22b%22%3Atrue%7D%7D"
              "%2C%7B%22id%22%3A1%2C%22method%22%3A%22a%22%2C%22params%22%3A%7B%7D%7D%5D%0A");
}

TEST_F(CloudRequest, ALargeBatchIsSentWhole) {
    Json::Value params;
    params["data"] = std::string(150'000, 'x');
    const std::string body =
        QVCloudConnector::createRequest({{"a", params}, {"b", params}}, false).getFormattedRequestData();
    EXPECT_EQ(std::ranges::count(body, 'x'), 300'000);
    EXPECT_TRUE(body.ends_with("%5D%0A"));
}

TEST_F(CloudRequest, NothingOvertakesTheRequestInFlight) {
    m_queue.addRequest(requestOf("last"));
    m_queue.addRequestOnTop(requestOf("first"));
    const QVCloudRequest* inFlight = m_queue.getNextRequest();
    EXPECT_EQ(inFlight->getRequestStamp(), kStartTime);
    EXPECT_EQ(m_queue.getNextRequest(), nullptr);

    m_queue.addRequestOnTop(requestOf("second"));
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

    ASSERT_TRUE(reloaded.load());
    EXPECT_EQ(reloaded.getSize(), 0u);
}

TEST_F(CloudRequest, ADamagedFileGivesWhatIsSoundInIt) {
    EXPECT_FALSE(m_queue.load());
    QVSecureJSONDocument file("queue", "another key");
    *file.getDocument() = jsonOf(R"({"queue": [7, {"calls": []}, {"calls": "x"},
        {"MoveToEndOnHTTPError": {}, "calls": [{"method": 3}, [], {"method": "sound", "params": [1]}]}]})");
    file.save();

    ASSERT_TRUE(m_queue.load());
    EXPECT_EQ(m_queue.getSize(), 1u);
    EXPECT_EQ(m_queue.getNextRequest()->getFormattedRequestData(), "method=sound");
}

}  // namespace
}  // namespace qv
