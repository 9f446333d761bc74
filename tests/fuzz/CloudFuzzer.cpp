#include "engine/src/core/Values.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/platform/Settings.h"
#include "framework/src/utils/Strings.h"
#include "framework/tests/support/LoopbackServer.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/tests/support/GameTest.h"
#include "tests/fuzz/Fuzzer.h"

namespace plumeo {
namespace {

/// Each line of an input is the service's next reply, over real HTTP, to a game that logs in, sends a batch of its
/// other calls, and synchronises its save.
class CloudFuzzer : public Fuzzer<GameTest> {
public:
    CloudFuzzer() : Fuzzer(Start::Manual) {
        qv::editSettings().serviceHost = m_server.getHost();
        boot();
    }

    void take(const std::string& bytes) {
        startAfresh();
        cloud().addAndProcessRequest(cloud().createRequest(
            {cloud().getFriends("token", ""), cloud().getAppleRates(), cloud().getEuroRates(), cloud().getHistory()},
            false));

        std::vector<std::string> replies = qv::split(bytes, '\n');
        replies.resize(std::min(replies.size(), kMostReplies));
        for (const std::string& reply : replies) answerNextRequest(reply);
        if (cloud().getIsInConflict()) cloud().useDistantDataToSolveConflict();
        runFrames();
    }

private:
    static constexpr std::size_t kMostReplies = 6;

    static PlumeoCloudConnector& cloud() { return *PlumeoCloudConnector::sharedConnector(); }

    /// A change of identity drops the session and whatever synchronisation was under way, and queues a new one.
    void startAfresh() {
        cloud().getqueue()->removeWaitingRequests([](const auto&) { return true; });
        auto* identity = engine::make<engine::Dictionary>();
        identity->set("id", engine::make<engine::String>(std::to_string(++m_identities)));
        cloud().checkForNIDChange(identity);
    }

    void answerNextRequest(const std::string& reply) {
        {
            const std::scoped_lock lock(m_mutex);
            m_reply = reply;
        }
        // Online just long enough to send one request, without the waits between them.
        qv::QVCloudRequestQueue& queue = *cloud().getqueue();
        setConnected(true);
        for (int attempt = 0; attempt < 2 && !queue.getIsProcessing(); ++attempt) {
            if (qv::QVCloudRequest* request = queue.getNextRequest()) request->setProcessDelay(0);
            queue.currentRequestIsFinished();
            cloud().processQueue();
        }
        setConnected(false);
        qv::finishTransfers();
    }

    int m_identities = 0;
    std::mutex m_mutex;
    std::string m_reply;
    qv::LoopbackServer m_server{[this](const qv::LoopbackServer::Request&) -> qv::LoopbackServer::Reply {
        const std::scoped_lock lock(m_mutex);
        return {m_reply};
    }};
};

}  // namespace
}  // namespace plumeo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return feed<plumeo::CloudFuzzer>(data, size);
}
