/*
 * Plays the game against peers and files that misbehave, and reports what each run cost. The
 * program is both sides of a run: started with "game" it is the game itself, otherwise it parses a
 * subcommand and hands the path of its own executable to playCase. A normal run's figures are the
 * measure for the others, either saved to a file by one `run` and read by the next, or taken first
 * by `endure`. Both of these return 0 when nothing failed and 1 when something did, while an
 * exception that reaches `main` gives 2.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>
#include <iostream>

#include "framework/src/data/Json.h"
#include "host/src/DevelopmentSettings.h"
#include "tools/hostile/src/Cases.h"
#include "tools/hostile/src/Game.h"

namespace {

using hostile::Baseline;

// On Linux this link leads to the running executable, whatever the working directory or `argv[0]`.
std::filesystem::path findThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// An empty path means that there is nothing to judge against, which is no error. A file that
// cannot be opened reads as empty text and ends in the throw below, like any other content that is
// not a JSON object. A figure missing from the object reads as 0.
std::optional<Baseline> readBaseline(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Json::Value stored = qv::json::parse(text).value_or(Json::nullValue);
    if (!stored.isObject()) throw std::runtime_error("cannot read the normal run from " + path);
    return Baseline{.peakMebibytes = stored["peakMebibytes"].asDouble(),
                    .longestFrameMs = stored["longestFrameMs"].asDouble(),
                    .longestFrameWorkMs = stored["longestFrameWorkMs"].asDouble()};
}

void writeBaseline(const std::string& path, const Baseline& baseline) {
    Json::Value stored;
    stored["peakMebibytes"] = baseline.peakMebibytes;
    stored["longestFrameMs"] = baseline.longestFrameMs;
    stored["longestFrameWorkMs"] = baseline.longestFrameWorkMs;
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(path) << qv::json::compact(stored) << '\n';
}

std::string listCaseNames() {
    std::string text = "Cases:";
    for (const hostile::Case& each : hostile::listCases()) {
        // Descriptions start 18 characters after the name's start: a name of 6 gets 12 blanks. The
        // `min` leaves a name of 18 or more one blank, where the unsigned subtraction would
        // otherwise come to nothing or wrap round.
        text += "\n  " + each.name + std::string(18 - std::min<std::size_t>(each.name.size(), 17), ' ') +
                each.description + (each.quick ? "" : " (full form only)");
    }
    return text;
}

int runCase(const std::string& name, bool isFull, const std::string& baselinePath, const std::string& savePath,
            const std::string& keep) {
    const hostile::Case* which = hostile::findCase(name);
    if (!which) throw std::runtime_error("no case is named " + name);
    const std::optional<Baseline> baseline = readBaseline(baselinePath);
    const std::optional<std::filesystem::path> folder =
        keep.empty() ? std::nullopt : std::optional<std::filesystem::path>(keep);
    const hostile::Outcome outcome = hostile::playCase(findThisProgram(), *which, isFull, baseline, folder);
    std::cout << outcome.describe(name, baseline) << std::endl;
    // Done whether or not the case held, as the figures are separate from the failures.
    if (!savePath.empty()) writeBaseline(savePath, outcome.measure());
    return outcome.failures.empty() ? 0 : 1;
}

/// Every full form, one after the other, beside a full normal run.
int endure() {
    const auto cases = hostile::listCases();
    // The first case in the list has to be the normal run: it is judged against nothing, and its
    // figures are the measure for all that follow.
    const hostile::Outcome normal = hostile::playCase(findThisProgram(), cases.front(), true, std::nullopt, {});
    std::cout << normal.describe(cases.front().name, std::nullopt) << std::endl;
    bool isHeld = normal.failures.empty();
    for (const hostile::Case& each : cases.subspan(1)) {
        const hostile::Outcome outcome = hostile::playCase(findThisProgram(), each, true, normal.measure(), {});
        std::cout << outcome.describe(each.name, normal.measure()) << std::endl;
        // Gathered instead of returned at once, so that a failure does not keep the remaining
        // cases from being played and printed.
        isHeld &= outcome.failures.empty();
    }
    return isHeld ? 0 : 1;
}

int serve(const std::string& name, const std::string& folder) {
    const hostile::Case* which = hostile::findCase(name);
    if (!which) throw std::runtime_error("no case is named " + name);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    // Blocked before the peer is made, so that threads started from here on inherit the mask. A
    // stop signal then stays pending until `sigwait` takes it, instead of ending the process, and
    // the peer is destroyed in the normal way on return.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    const hostile::Peer peer(folder, host::loadSettings(), hostile::arm(*which, which->full));
    // Flushed by `endl`, so that whoever started this can read the host at once, even through a
    // pipe.
    std::cout << peer.getHost() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    // The game side of a run, which the runner starts; its options are the game's.
    if (argc >= 3 && std::string_view(argv[1]) == "game") {
        // Handled before CLI11 sees the arguments, since it would refuse the game's own options.
        // The list gets a program name in front, then everything from `argv[3]` on. A word in
        // `argv[2]` that is not a number makes `stod` throw, and the handler below reports it.
        std::vector<const char*> arguments = {"plumeo-hostile game"};
        arguments.insert(arguments.end(), argv + 3, argv + argc);
        return hostile::playGame(std::stod(argv[2]), arguments);
    }

    CLI::App app("Plays Plumeo against hostile peers and hostile files on loopback, and reports what they cost.",
                 "plumeo-hostile");
    app.footer(listCaseNames());
    app.require_subcommand(1);

    // `name` is bound under both `run` and `serve`, which cannot clash because exactly one
    // subcommand is accepted.
    std::string name, baseline, save, keep;
    bool isFull = false;
    CLI::App* run = app.add_subcommand("run", "Play one case, and fail if the game does not hold");
    run->add_option("case", name, "The case")->required();
    run->add_flag("--full", isFull, "The full form, which also judges speed");
    run->add_option("--normal", baseline, "A file of the normal run's figures, against which to judge");
    run->add_option("--save", save, "Write this run's figures to a file, as a normal run for others");
    run->add_option("--keep", keep, "Keep the data folder, the service's files and the logs in this folder");

    app.add_subcommand("endure", "Play every full form beside a full normal run, and print what each cost");

    std::string folder;
    CLI::App* peer = app.add_subcommand("serve", "Only be the peer of a case's full form, for a game started by hand");
    peer->add_option("case", name, "The case")->required();
    peer->add_option("--data-dir", folder, "Where the service keeps its accounts")->required();
    // This macro returns from `main` by itself after --help or a parse error, with the library's
    // own exit code.
    CLI11_PARSE(app, argc, argv);

    if (run->parsed()) return runCase(name, isFull, baseline, save, keep);
    if (peer->parsed()) return serve(name, folder);
    // One subcommand is required and the other two have been ruled out, so this is `endure`.
    return endure();
} catch (const std::exception& error) {
    std::cerr << "plumeo-hostile: " << error.what() << '\n';
    return 2;
}
