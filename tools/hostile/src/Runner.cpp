/*
 * Starts the game as a child process, points its network hosts at the peer, and watches it until
 * its output ends or a deadline passes. Both output streams are searched for secrets as they
 * arrive, while stdout also yields the JSON report and the moment quitting began. Closing the
 * child's stdin ends play once the caller's `hasSeenEnough` says so and a settling time has
 * passed. After the child is reaped, its data folder is searched for the same secrets, and
 * everything found ends up in one `GameRun`.
 */
#include "tools/hostile/src/Runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/src/files/Files.h"
#include "framework/src/data/Json.h"
#include "tools/bench/src/Usage.h"

extern char** environ;

namespace hostile {

namespace {

/// Of each output, the part that is kept for a human to read.
constexpr std::size_t kKeptOutputBytes = 8 << 20;
// The longest that a silent game can hold up the memory sampling and the deadline checks of the
// loop in `runGame`.
constexpr int kPollMilliseconds = 100;
/// Between the peer's last answer that a case waits for and the end of play, so that the game can take it in.
constexpr double kSettleMilliseconds = 5000;

/// Looks for secrets in a stream that may be far too long to hold.
class SecretWatch {
public:
    SecretWatch(std::string name, const std::vector<std::string>& secrets, const std::filesystem::path& copy)
        : m_name(std::move(name)), m_secrets(secrets), m_copy(copy) {
        // The longest secret sets how much of the stream must be carried from one read to the
        // next.
        for (const std::string& secret : m_secrets) m_overlap = std::max(m_overlap, secret.size());
    }

    // Only the copy stops at `kKeptOutputBytes`; the search goes on for the whole stream.
    void take(std::string_view bytes) {
        if (m_kept < kKeptOutputBytes) {
            const std::size_t kept = std::min(bytes.size(), kKeptOutputBytes - m_kept);
            m_copy.write(bytes.data(), static_cast<std::streamsize>(kept));
            m_kept += kept;
        }
        m_window.append(bytes);
        for (const std::string& secret : m_secrets) m_isLeaking |= m_window.find(secret) != std::string::npos;
        // A secret may be split between two reads. If a 16-byte secret has its first 10 bytes at
        // the end of one read, the 16 bytes kept here still hold them when the next 6 arrive.
        // Trimming must follow the search, which needs the whole of the new bytes.
        if (m_window.size() > m_overlap) m_window.erase(0, m_window.size() - m_overlap);
    }

    void addLeak(std::vector<std::string>& leaks) const {
        if (m_isLeaking) leaks.push_back(m_name);
    }

private:
    std::string m_name;
    // A reference, so the caller's list must outlive the watch. It must hold no empty string,
    // which would be found in any stream.
    const std::vector<std::string>& m_secrets;
    std::ofstream m_copy;
    std::size_t m_kept = 0;
    std::size_t m_overlap = 0;
    std::string m_window;
    bool m_isLeaking = false;
};

/// The lines of stdout, for the game's report and its "quitting".
class LineReader {
public:
    void take(std::string_view bytes) {
        m_partial.append(bytes);
        // Reads end anywhere, so "quit" and "ting\n" may come separately; what follows the last
        // newline waits in `m_partial` for the next call.
        for (std::size_t end; (end = m_partial.find('\n')) != std::string::npos; m_partial.erase(0, end + 1)) {
            const std::string line = m_partial.substr(0, end);
            if (line == "quitting") {
                // The time at which the line was read here, from which the quit limit and
                // `quitSeconds` are counted.
                quitStart = bench::readMilliseconds();
            } else if (line.starts_with('{')) {
                // The last such line wins, and one that does not parse leaves the report null.
                report = qv::json::parse(line).value_or(Json::nullValue);
            }
        }
        // A line this long is none of the game's.
        if (m_partial.size() > kKeptOutputBytes) m_partial.clear();
    }

    Json::Value report;
    std::optional<double> quitStart;  ///< Milliseconds.

private:
    std::string m_partial;
};

// The kernel's own high-water mark, given in kB: "VmHWM: 204800 kB" yields 200. Returns 0 when the
// process is gone or has no such line, which the caller's `std::max` ignores.
double readPeakMebibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(std::strlen("VmHWM:"))) / 1024;
    }
    return 0;
}

std::vector<std::string> makeEnvironment(const GameLaunch& launch) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        const std::string name(variable.substr(0, variable.find('=')));
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Proxy variables come in both cases, such as "HTTP_PROXY" and "https_proxy", and could
        // divert requests meant for the peer. Inherited "PLUMEO_" settings are dropped so that the
        // hosts added below are the only ones.
        if (lower.ends_with("_proxy") || name.starts_with("PLUMEO_")) continue;
        environment.emplace_back(variable);
    }
    for (const char* host : {"PLUMEO_SERVICE_HOST", "PLUMEO_PICTURE_HOST", "PLUMEO_AD_HOST", "PLUMEO_DEV_AD_HOST"}) {
        environment.push_back(std::string(host) + '=' + launch.host);
    }
    return environment;
}

// Close-on-exec keeps the child from inheriting these ends: holding `input.write` itself, it would
// never see its stdin end. The descriptors are plain numbers without a destructor, so `runGame`
// closes each of them.
struct Pipe {
    int read = -1, write = -1;

    Pipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        read = ends[0];
        write = ends[1];
    }
};

}  // namespace

GameRun runGame(const GameLaunch& launch) {
    const std::string seconds = std::to_string(launch.longestSeconds);
    const std::string folder = launch.dataFolder.string();
    // These pointers borrow from `launch`, `seconds` and `folder`, which must stay unchanged until
    // the spawn. The null marks the end of the list.
    const std::vector<const char*> arguments = {launch.program.c_str(),
                                                "game",
                                                seconds.c_str(),
                                                "--data-dir",
                                                folder.c_str(),
                                                "--verbose",
                                                "--seed",
                                                "1",
                                                nullptr};
    const std::vector<std::string> environment = makeEnvironment(launch);
    std::vector<const char*> variables;
    for (const std::string& variable : environment) variables.push_back(variable.c_str());
    variables.push_back(nullptr);

    Pipe input, output, errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates made in the child do not carry the close-on-exec flag, so just these three
    // survive the exec.
    posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.write, STDERR_FILENO);
    pid_t pid = 0;
    const int failure =
        posix_spawn(&pid, launch.program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments.data()),
                    const_cast<char* const*>(variables.data()));
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up the child's ends, or its reads of the outputs would never reach end
    // of file.
    for (const int end : {input.read, output.write, errors.write}) close(end);
    if (failure != 0) throw std::runtime_error("cannot start " + launch.program.string());

    // The watches open their copies on construction, and an `std::ofstream` does not create
    // missing folders.
    std::filesystem::create_directories(launch.logFolder);
    SecretWatch outputWatch("stdout", launch.secrets, launch.logFolder / "stdout");
    SecretWatch errorWatch("stderr", launch.secrets, launch.logFolder / "stderr");
    LineReader lines;
    GameRun run;

    const double start = bench::readMilliseconds();
    double nextQuestion = start + launch.shortestSeconds * 1000;
    bool isInputOpen = true;
    std::optional<double> endOfPlay;
    std::vector<pollfd> streams = {{.fd = output.read, .events = POLLIN}, {.fd = errors.read, .events = POLLIN}};
    std::vector<char> buffer(1 << 20);
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        poll(streams.data(), streams.size(), kPollMilliseconds);
        for (std::size_t index = 0; index < streams.size(); ++index) {
            pollfd& stream = streams[index];
            // A hang-up may come without `POLLIN`, and the read that then returns 0 is what closes
            // the stream. `poll` skips entries whose descriptor is negative.
            if (stream.fd < 0 || !(stream.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t count = read(stream.fd, buffer.data(), buffer.size());
            if (count <= 0) {
                close(stream.fd);
                stream.fd = -1;
                continue;
            }
            const std::string_view bytes(buffer.data(), static_cast<std::size_t>(count));
            (index == 0 ? outputWatch : errorWatch).take(bytes);
            if (index == 0) lines.take(bytes);
        }
        // Sampled on every pass because the figure can no longer be read once the process has
        // ended.
        run.peakMebibytes = std::max(run.peakMebibytes, readPeakMebibytes(pid));

        const double now = bench::readMilliseconds();
        // Asked at most every half second, and no more after the first yes. With `shortestSeconds`
        // 20 and a yes at 20.5 s, stdin closes at about 25.5 s.
        if (!endOfPlay && now >= nextQuestion && launch.hasSeenEnough && launch.hasSeenEnough()) {
            endOfPlay = now + kSettleMilliseconds;
        }
        if (now >= nextQuestion) nextQuestion = now + 500;
        if (isInputOpen && endOfPlay && now >= *endOfPlay) {
            close(input.write);
            isInputOpen = false;
        }
        // The game may hang before its play is over, or while it quits.
        const double limit = lines.quitStart ? *lines.quitStart + launch.quitLimitSeconds * 1000
                                             : start + (launch.longestSeconds * 2 + 120) * 1000;
        // With `longestSeconds` 60, the limit is 240 s after the start until "quitting" is read,
        // and `quitLimitSeconds` after that line from then on.
        if (now > limit) {
            kill(pid, SIGKILL);
            break;
        }
    }
    const double end = bench::readMilliseconds();
    int status = 0;
    waitpid(pid, &status, 0);
    // Streams are still open here only when the loop was left by the kill.
    for (const pollfd& stream : streams) {
        if (stream.fd >= 0) close(stream.fd);
    }
    if (isInputOpen) close(input.write);

    run.report = lines.report;
    // A game ended by a signal, the kill above included, has status -1 and therefore gets no
    // `quitSeconds`.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (lines.quitStart && run.exitStatus >= 0) run.quitSeconds = (end - *lines.quitStart) / 1000;
    outputWatch.addLeak(run.leaks);
    errorWatch.addLeak(run.leaks);
    // Searched only after `waitpid`, when the game can write no more to its files.
    for (const std::string& file : findSecretsInFiles(launch.dataFolder, launch.secrets)) run.leaks.push_back(file);
    return run;
}

std::vector<std::string> findSecretsInFiles(const std::filesystem::path& folder,
                                            const std::vector<std::string>& secrets) {
    std::vector<std::string> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty result instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        // A FIFO would never answer a read.
        if (!entry.is_regular_file()) continue;
        const std::string bytes = engine::readFile(entry.path()).value_or("");
        if (std::ranges::any_of(secrets, [&](const auto& secret) { return bytes.find(secret) != std::string::npos; })) {
            // Relative to `folder`, and once per file however many secrets it holds.
            found.push_back(entry.path().lexically_relative(folder).string());
        }
    }
    return found;
}

}  // namespace hostile
