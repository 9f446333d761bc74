#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tools/service/src/Cloud.h"

namespace httplib {
class Server;
}

namespace qv {
struct Settings;
}

namespace service {

/// The development service on a loopback port, answering from threads of its own for as long as it lives.
class Server {
public:
    /// Keeps its files in `folder`, and checks the key and the secret of `settings`. Port 0 takes a free one.
    /// Throws `std::runtime_error` when the folder cannot be made or the port is taken.
    Server(const std::filesystem::path& folder, const qv::Settings& settings, int port = 0);
    ~Server();

    int getPort() const { return m_port; }
    /// What `serviceHost` and `pictureHost` should be set to.
    std::string getHost() const;

private:
    void addRoutes();

    std::filesystem::path m_folder;
    std::mutex m_mutex;  ///< Guards `m_cloud` and the folder.
    Cloud m_cloud;
    std::unique_ptr<httplib::Server> m_http;
    int m_port;
    std::thread m_thread;
};

}  // namespace service
