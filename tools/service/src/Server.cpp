/*
 * Puts the cloud protocol and the friends' portraits behind an HTTP server on loopback. The
 * constructor sets up the routes and options, binds the port and only then starts the listening
 * thread; the destructor stops the server and joins that thread. Requests are handled on the
 * library's pool threads, so both routes take the mutex before they touch the cloud or the folder.
 */
#include "tools/service/src/Server.h"

#include <httplib.h>

#include "engine/src/files/Files.h"
#include "framework/src/data/Json.h"
#include "framework/src/platform/Settings.h"
#include "tools/service/src/Friends.h"

namespace service {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kThreads = 2;
constexpr int kStatusNotFound = 404;

/// The library's own form reader refuses more than 8 KB, which is less than a save.
Json::Value readForm(const httplib::ContentReader& reader) {
    std::string body;
    // The body arrives in pieces, and returning true asks for the next one.
    reader([&](const char* bytes, size_t size) {
        body.append(bytes, size);
        return true;
    });
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);

    Json::Value form = Json::objectValue;
    // Every value is stored as text, numbers too, which is why Call::integer can also read digits.
    // A repeated name overwrites the earlier value.
    for (const auto& [name, value] : fields) form[name] = value;
    return form;
}

}  // namespace

Server::Server(const std::filesystem::path& folder, const qv::Settings& settings, int port)
    : m_folder(folder),
      m_cloud(folder, settings.appKey, settings.signingSecret),
      m_http(std::make_unique<httplib::Server>()) {
    std::filesystem::create_directories(folder);
    addRoutes();
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // The library's default would let a second service share the port.
    m_http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // Both ways of failing end as -1, as bind_to_port answers only a bool. Binding here and not on
    // the thread lets the constructor throw, and fixes the port before getHost() can be asked.
    m_port = port == 0 ? m_http->bind_to_any_port(kLoopback) : m_http->bind_to_port(kLoopback, port) ? port : -1;
    if (m_port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // A server that is not running yet would ignore being stopped.
    while (!m_http->is_running()) std::this_thread::yield();
}

Server::~Server() {
    // Stopping makes listen_after_bind() return, so the join can end. A thread destroyed without
    // being joined would terminate the program.
    m_http->stop();
    m_thread.join();
}

std::string Server::getHost() const {
    // The parentheses matter: without them the character would be added to the pointer, not to the
    // text.
    return kLoopback + (':' + std::to_string(m_port));
}

void Server::addRoutes() {
    using httplib::Request;
    using httplib::Response;

    m_http->Post("/[^/]+/cloud/(auth|call)", [this](const Request& request, Response& response,
                                                    const httplib::ContentReader& reader) {
        // The body is read before the lock is taken, so a slow sender does not hold up other
        // requests.
        const Json::Value form = readForm(reader);
        const std::lock_guard lock(m_mutex);
        const Json::Value reply = request.matches[1] == "auth" ? m_cloud.authenticate(form) : m_cloud.call(form);
        // The HTTP status is left alone for refusals too; a client finds the error in the JSON.
        response.set_content(qv::json::compact(reply), "application/json");
    });

    m_http->Get("/([0-9]+)/picture", [this](const Request& request, Response& response) {
        const std::string id = request.matches[1];
        // The route lets only digits through, so the id cannot lead out of the folder.
        const std::filesystem::path path = m_folder / (id + ".png");
        const std::lock_guard lock(m_mutex);
        // The picture is encoded by saving it and reading the file back. The lock keeps two
        // requests for one id from writing the same file at once.
        if (drawPortrait(id).save(path)) {
            response.set_content(engine::readFile(path).value_or(""), "image/png");
        } else {
            response.status = kStatusNotFound;
        }
    });
}

}  // namespace service
