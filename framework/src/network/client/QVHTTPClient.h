#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/src/core/Subscription.h"
#include "framework/src/network/client/QVHTTPResponse.h"

namespace qv {

class QVHTTPWorker;

/// The framework's HTTP transport, for the main thread. A worker thread makes the transfers one at a time and runs
/// their decoders, and responses come back in the order in which their transfers end, at most one a frame. The
/// worker takes requests in sending order, except that side transfers wait for every other request.
class QVHTTPClient : public engine::Object {
public:
    static QVHTTPClient* getInstance();
    /// Abandons whatever is pending, without responses.
    static void destroyInstance();

    /// Only http and https addresses are fetched; any other gives a failed response.
    void send(QVHTTPRequest* request);
    void dispatchResponseCallbacks(float dt);
    /// Requests sent and not yet handed back.
    std::size_t getPendingCount() const { return m_pending.size(); }

    /// Seconds.
    int getTimeoutForConnect() const { return 30; }
    /// Seconds, for the whole transfer.
    int getTimeoutForRead() const { return 60; }
    /// Seconds, for the whole of a side transfer: what a cloud call may wait behind one.
    static constexpr int kSideTransferSeconds = 4;
    virtual const std::string& getCookiesFilePath() const { return m_cookiesFilePath; }

    bool isThrottleEnabled() const { return m_throttle > 0; }
    std::int64_t getThrottleValue() const { return m_throttle; }
    /// Limits the receiving speed of the requests that have no limit of their own; 0 lifts the limit.
    void setThrottleValue(std::int64_t bytesPerSecond) { m_throttle = bytesPerSecond; }

    /// Lists the cookies of a libcurl handle on standard output, their values masked.
    static void print_cookies(void* curl);

private:
    QVHTTPClient();
    ~QVHTTPClient() override;

    bool startWorker();

    std::string m_cookiesFilePath;
    std::int64_t m_throttle = 0;
    /// By the number given to their transfer. The worker is given copies, so no counted object ever reaches its thread.
    std::map<std::uint64_t, engine::Ref<QVHTTPRequest>> m_pending;
    std::uint64_t m_lastTransfer = 0;
    std::unique_ptr<QVHTTPWorker> m_worker;
    engine::Subscription m_dispatcher;
};

}  // namespace qv
