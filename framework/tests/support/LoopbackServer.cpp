/*
 * Serves HTTP on the loopback address for tests, and waits for transfers to end. A request passes
 * from a worker thread through respond to serve(), which records it, holds it while the server is
 * stalled, and asks the handler for the reply. m_mutex guards the record and the stall flag;
 * m_changed wakes both the held requests and a test in waitForRequests().
 */
#include "framework/tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/client/QVPictureCache.h"

namespace qv {

using namespace std::chrono_literals;

namespace {

/// Only a test that has already failed waits this long.
constexpr auto kPatience = 30s;
constexpr size_t kChunkBytes = 16 * 1024;

}  // namespace

void finishTransfers() {
    QVHTTPClient* client = QVHTTPClient::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    QVPictureCache& pictures = QVPictureCache::shared();
    // Both have to be idle: a response may hand a picture to the cache, and a callback may start
    // further requests. On a timeout ASSERT_LT leaves only this function, and the caller goes on.
    while (client->getPendingCount() > 0 || pictures.isBusy()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a transfer never ended";
        std::this_thread::sleep_for(200us);
        client->dispatchResponseCallbacks(0);
        pictures.finish();
    }
}

LoopbackServer::LoopbackServer(Handler handler, int port)
    : m_handler(std::move(handler)), m_http(std::make_unique<httplib::Server>()), m_port(port) {
    const auto respond = [this](const httplib::Request& in, httplib::Response& out, std::string body) {
        const Reply reply =
            serve({in.method, in.path, std::move(body), {in.headers.begin(), in.headers.end()}, in.target});
        out.status = reply.status;
        out.headers.insert(reply.headers.begin(), reply.headers.end());
        if (!reply.isChunked) {
            out.body = reply.body;
            return;
        }
        // The body is copied into the callback, which runs after the reply is gone. 40000 bytes go
        // out as 16384, 16384 and 7232; the next call finds 0 left and ends the stream.
        out.set_chunked_content_provider(
            "application/octet-stream", [body = reply.body, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                const size_t length = std::min(body.size() - sent, kChunkBytes);
                if (length == 0) return sink.done(), true;
                sent += length;
                return sink.write(body.data() + sent - length, length);
            });
    };
    m_http->Get(".*", [respond](const auto& in, auto& out) { respond(in, out, {}); });
    m_http->Post(".*", [respond](const auto& in, auto& out, const httplib::ContentReader& read) {
        std::string body;
        read([&](const char* bytes, size_t size) { return body.append(bytes, size), true; });
        respond(in, out, std::move(body));
    });
    m_http->new_task_queue = [] { return new httplib::ThreadPool(2); };
    // Takes over a port that another server has only just left.
    m_http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    if (port == 0) m_port = m_http->bind_to_any_port("127.0.0.1");
    // With port 0 the system chooses, and a negative number reports failure.
    if (port == 0 ? m_port < 0 : !m_http->bind_to_port("127.0.0.1", port)) throw std::runtime_error("cannot listen");
    // The constructor then waits until the server runs, so that a client can connect and stop()
    // has something to stop.
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A held request would keep its worker waiting, and join() would not return.
    setStalled(false);
    m_http->stop();
    m_thread.join();
}

LoopbackServer::Reply LoopbackServer::serve(const Request& request) {
    std::unique_lock lock(m_mutex);
    m_requests.push_back(request);
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_isStalled; });
    // Runs under the lock, so handlers take turns and must not call the methods of this server
    // that lock it.
    return m_handler(request);
}

std::vector<LoopbackServer::Request> LoopbackServer::getRequests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackServer::waitForRequests(size_t count) const {
    // Counts from the server's start, not from the last wait.
    std::unique_lock lock(m_mutex);
    EXPECT_TRUE(m_changed.wait_for(lock, kPatience, [&] { return m_requests.size() >= count; }));
}

void LoopbackServer::setStalled(bool isStalled) {
    const std::lock_guard lock(m_mutex);
    m_isStalled = isStalled;
    m_changed.notify_all();
}

}  // namespace qv
