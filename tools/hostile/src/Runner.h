#pragma once

#include <json/value.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hostile {

/// One game process, watched from outside: its outputs, its memory and how long it takes to quit.
struct GameRun {
    Json::Value report;                 ///< The game's own line: frames, friends.
    double peakMebibytes = 0;           ///< VmHWM, read from /proc while it ran.
    std::optional<double> quitSeconds;  ///< From the end of play to the end of the process; none if it was killed.
    int exitStatus = -1;
    std::vector<std::string> leaks;  ///< Where a secret was found: "stdout", "stderr" or a file's name.
};

struct GameLaunch {
    std::filesystem::path program;  ///< This program, which plays the game when asked to.
    std::filesystem::path dataFolder;
    std::string host;  ///< Of the peer, for the service, the pictures and the ads.
    double shortestSeconds = 0;
    double longestSeconds = 0;
    /// Asked twice a second after `shortestSeconds`; the play ends a few seconds after it first answers true.
    std::function<bool()> hasSeenEnough;
    double quitLimitSeconds = 0;  ///< After this the game is killed.
    std::vector<std::string> secrets;
    std::filesystem::path logFolder;  ///< Receives the start of stdout and stderr.
};

/// Starts the game with `--verbose`, without proxies, and waits for it to end.
GameRun runGame(const GameLaunch& launch);

/// Every regular file under `folder` that holds one of `secrets`.
std::vector<std::string> findSecretsInFiles(const std::filesystem::path& folder,
                                            const std::vector<std::string>& secrets);

}  // namespace hostile
