#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace qv {

/// Waits, in real time and without running a frame, until the HTTP client has handed back every response and the
/// picture cache every answer.
void finishTransfers();

/// A real HTTP server on loopback that answers as the test says, and remembers what it was asked.
class LoopbackServer {
public:
    using Headers = std::map<std::string, std::string>;

    struct Request {
        std::string method;
        std::string path;
        std::string body;
        Headers headers;
        std::string target;  ///< The path and the query, as sent.
    };

    struct Reply {
        std::string body;
        int status = 200;
        Headers headers;
        bool isChunked = false;  ///< Sent piece by piece, its length never announced.
    };

    /// Runs on a thread of the server's.
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one.
    explicit LoopbackServer(Handler handler, int port = 0);
    ~LoopbackServer();

    std::string getHost() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::string getUrl(const std::string& path) const { return "http://" + getHost() + path; }

    /// Oldest first.
    std::vector<Request> getRequests() const;
    /// Waits until `count` requests in all have come in, answered or not.
    void waitForRequests(size_t count) const;
    /// While stalled, the server takes requests and answers none.
    void setStalled(bool isStalled);

private:
    Reply serve(const Request& request);

    Handler m_handler;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Request> m_requests;
    bool m_isStalled = false;
    std::unique_ptr<httplib::Server> m_http;
    int m_port;
    std::thread m_thread;
};

}  // namespace qv
