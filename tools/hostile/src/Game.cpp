#include "tools/hostile/src/Game.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <optional>

#include "engine/src/widgets/Inspection.h"
#include "engine/src/widgets/TableView.h"
#include "engine/src/window/FramePacer.h"
#include "framework/src/data/Json.h"
#include "game/src/data/ScreenId.h"
#include "game/src/data/social/PlumeoUserData.h"
#include "game/src/managers/GameManager.h"
#include "host/src/CommandLine.h"
#include "tools/balance/src/Pilot.h"
#include "tools/bench/src/Usage.h"
#include "tools/drive/src/GameState.h"

namespace hostile {

namespace {

/// Milliseconds that this thread has run. Unlike real time, a busy machine does not lengthen it.
double readThreadMilliseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Times every frame that runs, whatever runs it, and paces them as a window would.
class FrameClock {
public:
    void start() {
        m_durations.clear();
        m_longestCpu = 0;
        m_frameStart = bench::readMilliseconds();
        m_frameCpuStart = readThreadMilliseconds();
    }

    void endFrame(drive::Driver& driver) {
        driver.draw();
        m_durations.push_back(bench::readMilliseconds() - m_frameStart);
        m_longestCpu = std::max(m_longestCpu, readThreadMilliseconds() - m_frameCpuStart);
        m_pacer.wait(drive::Driver::kFrame);
        m_frameStart = bench::readMilliseconds();
        m_frameCpuStart = readThreadMilliseconds();
    }

    Json::Value describe() {
        Json::Value report;
        report["frames"] = static_cast<Json::UInt64>(m_durations.size());
        if (m_durations.empty()) return report;
        std::ranges::sort(m_durations);
        report["longestFrameMs"] = m_durations.back();
        report["medianFrameMs"] = m_durations[m_durations.size() / 2];
        report["longestFrameCpuMs"] = m_longestCpu;
        return report;
    }

private:
    engine::FramePacer m_pacer;
    std::vector<double> m_durations;  ///< Milliseconds.
    double m_frameStart = 0;
    double m_frameCpuStart = 0;
    double m_longestCpu = 0;  ///< Milliseconds of this thread's time.
};

bool hasInputEnded() {
    pollfd input = {.fd = STDIN_FILENO, .events = POLLIN};
    if (poll(&input, 1, 0) <= 0) return false;
    char byte;
    return read(STDIN_FILENO, &byte, 1) <= 0;
}

plumeo::GameManager& game() {
    return *plumeo::GameManager::getInstance();
}

bool isHome() {
    const int screen = drive::readGameState().screen;
    return screen == plumeo::ScreenId::HomeLogo || screen == plumeo::ScreenId::HomeScore;
}

/// Scrolls each visible table through its whole length, a step a frame, as a player flinging the ranking to its end.
void scrollTablesThrough(drive::Driver& driver) {
    constexpr int kSteps = 60;
    std::vector<engine::Ref<engine::TableView>> tables;
    engine::forEachVisibleNode([&tables](engine::Node& node) {
        if (auto* table = dynamic_cast<engine::TableView*>(&node)) tables.emplace_back(table);
    });
    for (const auto& table : tables) {
        const engine::Point from = table->getMinContainerOffset();
        const engine::Point to = table->getMaxContainerOffset();
        for (int step = 0; step <= kSteps; ++step) {
            const float share = static_cast<float>(step) / kSteps;
            table->setContentOffset(from + (to - from) * share);
            driver.runFrames(1);
        }
    }
}

/// The longest first or last name among the friends, in bytes.
std::size_t measureLongestFriendName() {
    std::size_t longest = 0;
    for (int index = 0; index < game().getNbFriends(); ++index) {
        const plumeo::PlumeoUserData& person = *game().getFriendAtIndex(index);
        longest = std::max({longest, person.getFirstName().size(), person.getLastName().size()});
    }
    return longest;
}

/// Thrown from the frame in which play is over, to break off whatever the pilot is waiting for: a flight and its
/// results take half a minute at the pace of real time.
struct PlayIsOver {};

void play(const host::Options& options, double seconds) {
    FrameClock clock;
    std::optional<double> end;
    const auto isOver = [&end] { return end && (bench::readMilliseconds() >= *end || hasInputEnded()); };
    balance::Pilot pilot(options, [&clock, &isOver](drive::Driver& driver) {
        driver.observeFrames([&clock, &driver, &isOver] {
            clock.endFrame(driver);
            if (isOver()) throw PlayIsOver();
        });
    });
    drive::Driver& driver = pilot.getDriver();
    clock.start();
    end = bench::readMilliseconds() + seconds * 1000;

    constexpr int kSettleFrames = 60;
    try {
        driver.runFrames(kSettleFrames);
        if (driver.findButton("connectToFB")) driver.press("connectToFB");
        while (true) {
            // A hostile peer may hold the game on a screen; the frames go on all the same.
            try {
                driver.runFrames(kSettleFrames);
                if (!isHome()) continue;
                if (game().hasFriend()) scrollTablesThrough(driver);
                pilot.goToLauncher();
                pilot.fly(balance::kGoodDrag);
                pilot.goHome();
            } catch (const std::runtime_error& error) {
                std::cerr << "plumeo-hostile: " << error.what() << '\n';
            }
        }
    } catch (const PlayIsOver&) {
    }

    Json::Value report = clock.describe();
    report["friends"] = game().getNbFriends();
    report["bestFriendMetres"] = game().hasFriend() ? game().getFriendAtIndex(0)->getMaxDistance() : 0;
    report["lastFriendMetres"] =
        game().hasFriend() ? game().getFriendAtIndex(game().getNbFriends() - 1)->getMaxDistance() : 0;
    report["longestFriendNameBytes"] = static_cast<Json::UInt64>(measureLongestFriendName());
    std::cout << qv::json::compact(report) << "\nquitting" << std::endl;
    driver.observeFrames({});
}

}  // namespace

int playGame(double seconds, std::span<const char* const> arguments) {
    const host::Program program = {
        .name = "plumeo-hostile game", .description = "The game side of a hostile run.", .isScripted = true};
    return host::runProgram(program, arguments, [seconds](const host::Options& options) { play(options, seconds); });
}

}  // namespace hostile
