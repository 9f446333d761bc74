#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/utils/Log.h"
#include "framework/tests/support/FrameworkTest.h"
#include "tests/fuzz/Fuzzer.h"

namespace qv {
namespace {

/// An input is a queue file. Its requests are logged, saved again and made into forms, and none may go missing.
class QueueFuzzer : public Fuzzer<FrameworkTest> {
public:
    QueueFuzzer() { QVCloudConnector::s_isLogEnabled = true; }

    void take(const std::string& bytes) {
        writeFile(kCloudQueueFileName, bytes);
        QVCloudRequestQueue queue(kCloudQueueFileName, "key");
        require(queue.load(), "the queue cannot be loaded");
        queue.save();

        QVCloudRequestQueue reloaded(kCloudQueueFileName, "key");
        require(reloaded.load() && reloaded.getSize() == queue.getSize(), "a request was lost");
        reloaded.removeWaitingRequests([](const QVCloudRequest& request) {
            require(request.getFormattedRequestData().value_or("").starts_with("method="), "a request has no form");
            return false;
        });
    }
};

}  // namespace
}  // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return feed<qv::QueueFuzzer>(data, size);
}
