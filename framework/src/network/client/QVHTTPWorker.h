#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/src/network/client/QVHTTPCookieJar.h"
#include "framework/src/network/client/QVHTTPResponse.h"

namespace qv {

struct Curl;

/// The thread behind `QVHTTPClient`. It takes and gives plain values, and knows nothing of the engine's objects.
class QVHTTPWorker {
public:
    struct Task {
        std::uint64_t id;  ///< Handed back with the result.
        QVHTTPRequest::HttpRequestType type;
        std::string url;
        std::vector<std::string> headers;
        std::string body;
        std::string cookiesFilePath;
        long connectTimeout;          ///< Seconds.
        long transferTimeout;         ///< Seconds.
        std::int64_t throttle;        ///< Bytes per second; 0 for no limit.
        std::size_t maxResponseSize;  ///< Bytes of body; 0 for no limit.
        bool isSide;                  ///< Waits for every task that is not.
        QVHTTPRequest::Decoder decoder;
    };

    /// A body that passed its limit is dropped whole, and the result fails.
    struct Result {
        std::uint64_t id = 0;  ///< The task's.
        bool succeeded = false;
        bool isTooLong = false;  ///< The body of a reply of status 200 passed its limit.
        int status = QVHTTPResponse::kNoStatus;
        std::string body;
        std::string error;
        std::shared_ptr<const void> decoded;
    };

    /// Throws `std::system_error` when the system has no thread to give.
    explicit QVHTTPWorker(const Curl& libcurl);
    /// Breaks off the transfer under way, and drops the tasks that wait.
    ~QVHTTPWorker();

    void submit(Task task);
    /// The oldest result not yet taken. Never waits for a transfer.
    std::optional<Result> takeResult();

private:
    void run();
    std::optional<Task> waitForTask();
    Result transfer(const Task& task);
    /// Runs a configured libcurl handle to its end, or until the worker must quit; answers libcurl's code.
    int perform(void* curl);

    const Curl& m_libcurl;
    /// A libcurl multi handle, because only that kind can be woken in mid-transfer.
    std::shared_ptr<void> m_multi;
    /// Read from the environment once, on the thread that makes the worker.
    const std::string m_noProxy;
    /// Read on the worker's thread, at its first transfer.
    std::optional<QVHTTPCookieJar> m_cookies;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    std::deque<Result> m_results;
    std::atomic<bool> m_mustQuit = false;
    std::thread m_thread;
};

}  // namespace qv
