#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "host/src/DevelopmentSettings.h"
#include "tools/service/src/Server.h"

int main(int argc, char** argv) {
    std::string folder;
    int port = 0;
    CLI::App app("Plumeo's development cloud service. It listens on loopback only, and prints its host once it does.",
                 "plumeo-service");
    app.add_option("--data-dir", folder, "Where the accounts are kept")->required();
    app.add_option("--port", port, "The port to listen on; a free one by default")->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const service::Server server(folder, host::loadSettings(), port);
        std::cout << server.getHost() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::runtime_error& error) {
        std::cerr << "plumeo-service: " << error.what() << '\n';
        return 1;
    }
}
