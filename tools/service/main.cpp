#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "host/src/DevelopmentSettings.h"
#include "tools/service/src/Server.h"

namespace {

/// The exit status of a bad option, as the other programs have it.
constexpr int kBadUsage = 2;

/// Reads the options, then serves until a stop signal. Answers the exit status.
int serve(int argc, char** argv) {
    std::string folder;
    int port = 0;
    CLI::App app("Plumeo's development cloud service. It listens on loopback only, and prints its host once it does.",
                 "plumeo-service");
    app.add_option("--data-dir", folder, "Where the accounts are kept")->required();
    app.add_option("--port", port, "The port to listen on; a free one by default")->check(CLI::Range(0, 65535));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "plumeo-service: " << error.what() << " (see --help)\n";
        return kBadUsage;
    }

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const service::Server server(folder, host::loadSettings(), port);
    std::cout << server.getHost() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever fails, the service says so in one line and exits with 1.
    try {
        return serve(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "plumeo-service: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "plumeo-service: an unknown failure\n";
    }
    return EXIT_FAILURE;
}
