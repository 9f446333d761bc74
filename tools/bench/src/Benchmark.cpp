/*
 * Plays one game from launch to its two-hundredth flight and turns the recorded frames into
 * figures, which the report checks against targets. The pilot and its driver play, the recorder
 * draws and times the frames, and nearly all costs are divided by those of a reference loop that
 * took its turn under the same load. The parts share one running game, so their order matters:
 * loading is read from a recording begun in the constructor, and peak memory comes last, as it
 * covers all that went before. Where several figures compete for one row of the table, the one
 * with the highest ratio is reported.
 */
#include "tools/bench/src/Benchmark.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "engine/src/files/Files.h"
#include "game/src/data/ScreenId.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/World.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"
#include "tools/balance/src/Kit.h"
#include "tools/bench/src/BusyDisk.h"
#include "tools/bench/src/Usage.h"
#include "tools/drive/src/GameState.h"

using namespace plumeo;

namespace bench {
namespace {

// The targets, in references.
constexpr double kDrawnFrameTarget = 1.5;
// For the time up to the point where the quads are submitted, before rasterising.
constexpr double kUndrawnFrameTarget = 0.2;
// For a single slowest frame, where the frame targets above are for medians.
constexpr double kHitchTarget = 10;
/// A screen's first visit, which may decode its pictures.
constexpr double kFirstSwitchTarget = 5;
// Loading is a sum over many frames held against one reference frame, hence the large number: at 5
// ms a reference, it allows 200 ms.
constexpr double kLoadingTarget = 40;
// Compares two processes, the game's peak against the reference loop's.
constexpr double kMemoryTarget = 1.25;
// Late figures may exceed early ones by a tenth: 2000 live objects after the first runs allow 2200
// after the last.
constexpr double kWearTarget = 1.1;
// Serves as the figure's reference with a target of 1, so 30 calls are met and 31, a ratio of
// 1.03, are missed.
constexpr int kMostDrawCalls = 30;

// One second of game time, as the driver steps a sixtieth of a second per frame. It is used to let
// a screen settle.
constexpr size_t kFramesPerSecond = 60;
/// Timed frames in a row, whose median is one figure.
constexpr size_t kStretch = 40;
/// Flights are long, so one frame in this many is timed.
constexpr int kFlightStride = 4;
// These frames are recorded too, so that work put off until just after the switch still counts.
constexpr int kFramesAfterSwitch = 5;
// Odd, so that the middle of the rounds is a real middle.
constexpr int kWarmRounds = 3;
constexpr int kShopSwipes = 8;
// The baseline is taken after a few runs and compared with the one after many. Both numbers are
// also spelled out in the names that measureWear reports.
constexpr int kFewRuns = 2;
constexpr int kManyRuns = 200;
constexpr int kLastLevel = 32;

/// Four items that are animated or give off particles, each with its button, and both kinds of special obstacle.
constexpr const char* kBusyItems[] = {"jetpack",    "casque_helicoptere", "moto_1900",
                                      "comet_tail", "plot_cheminee",      "parapluie"};
/// Every world, Earth last, so that what is measured after the flights is played on Earth.
std::vector<std::string_view> worldsEarthLast() {
    std::vector<std::string_view> names;
    for (const WorldRow& world : worlds()) {
        if (world.world != World::Earth) names.push_back(world.name);
    }
    names.push_back(rowOf(World::Earth).name);
    return names;
}

// One leg of the tour. The name goes into the figures and the error message, and the id says where
// to go.
struct Stop {
    const char* name;
    ClassId screen;
};

/// A round trip from the home screen, through every screen that a player can reach.
const Stop kTour[] = {
    {"shop", classIdOf<ScreenShop>()},
    {"item", classIdOf<PopupShopItem>()},
    {"coins", classIdOf<ScreenGetCoins>()},
    {"diamonds", classIdOf<ScreenGetDiamonds>()},
    {"no internet", classIdOf<PopupNoInternet>()},
    {"settings", classIdOf<ScreenSettings>()},
    {"game", classIdOf<ScreenGame>()},
    {"shop from game", classIdOf<ScreenShop>()},
    {"game from shop", classIdOf<ScreenGame>()},
    {"no lives", classIdOf<ScreenNoEnergy>()},
    {"record", classIdOf<ScreenNewRecord>()},
    {"friend beaten", classIdOf<ScreenBeatFriend>()},
    {"missions", classIdOf<ScreenEndMission>()},
    {"level", classIdOf<ScreenNextLevel>()},
    {"week", classIdOf<ScreenWeekResult>()},
    {"friends", classIdOf<ScreenFriendsInvitation>()},
    {"score", classIdOf<ScreenHomeScore>()},
    {"home", classIdOf<ScreenHomeLogo>()},
};

// Starts from the best kit for the level and puts the busy items in on top, so they must come
// second. The world is an item as well, found by its name among the game's items and equipped
// apart from the kit.
void wearBusyKit(std::string_view world) {
    balance::Kit kit = balance::getBestKit(kLastLevel);
    for (const char* name : kBusyItems) balance::putIn(kit, balance::findItem(name));
    balance::wear(kit);
    for (const auto& [id, item] : GameManager::getInstance()->getItems()) {
        if (item->getName() == world) GameManager::getInstance()->equipItem(item);
    }
}

// The member pointer picks which cost is taken, drawn or undrawn. The reference is the median over
// the same frames, so load that slows both largely cancels out.
Figure getMedianFrame(const std::string& name, std::span<const Frame> frames, double Frame::*cost, double target) {
    return {name, getMedian(frames, cost), getMedian(frames, &Frame::reference), "ms", target};
}

// A share of 1 gives the maximum. It is held against the median reference, not the slowest, so
// that one slow reference frame cannot hide a hitch: 30 ms over a median of 5 ms is a ratio of 6,
// which misses a target of 5 and meets one of 10.
Figure getSlowestFrame(const std::string& name, const Frames& frames, double target = kHitchTarget) {
    return {name, getQuantile(frames, &Frame::drawn, 1), getMedian(frames, &Frame::reference), "ms", target};
}

// Compares ratios, not raw values. The figures passed together share one target, so if the worst
// meets it, they all do. The list must not be empty.
Figure getWorst(const std::vector<Figure>& figures) {
    return std::ranges::max(figures, {}, &Figure::getRatio);
}

// Takes a copy, because it sorts. Of three figures it answers the second, so one round upset by
// the machine does not count; of an even number it answers the upper of the two in the middle. The
// list must not be empty.
Figure getMiddle(std::vector<Figure> figures) {
    std::ranges::sort(figures, {}, &Figure::getRatio);
    return figures[figures.size() / 2];
}

}  // namespace

// Recording starts from the callback handed to the pilot, so that loading is caught. This relies
// on the order of the members: the reference forks first, then the recorder is ready, and the
// pilot with its window comes after both.
Benchmark::Benchmark()
    : m_pilot(1, drive::Rendering::Offscreen, [this](drive::Driver& driver) { m_recorder.start(driver); }) {}

// Measuring loading must come first, since it ends the recording that the constructor set up.
bool Benchmark::run() {
    measureLoading();
    measureSwitches();
    measureShop();
    measureFlights();
    measureWear();
    measureMemory();

    // Runs over the whole history, not one part's frames, and so shows how steady the machine was
    // throughout.
    const auto reference = [this](double share) {
        return getQuantile(m_recorder.getHistory(), &Frame::reference, share);
    };
    std::printf(
        "\nNoise: the reference frame took %.2f ms (a tenth under %.2f, a tenth over %.2f, the slowest %.1f).\n",
        reference(0.5), reference(0.1), reference(0.9), reference(1));
    return m_report.areAllMet();
}

// Stops a recording that it did not start itself.
void Benchmark::measureLoading() {
    const Frames frames = m_recorder.stop(m_pilot.getDriver());
    double total = 0;
    // Walks back from the newest frame to the last splash frame and adds up what lies between. Two
    // splash frames followed by frames of 30 and 20 ms give 50. Without a splash frame, the whole
    // recording is summed.
    for (auto frame = frames.rbegin(); frame != frames.rend() && !frame->isSplash; ++frame) total += frame->drawn;
    m_report.add({"Loading", total, getMedian(frames, &Frame::reference), "ms", kLoadingTarget});
}

void Benchmark::measureSwitches() {
    drive::Driver& driver = m_pilot.getDriver();
    const auto switchTo = [&](const Stop& stop) {
        // Lets the previous screen settle. No recording is on at this point, so these frames are
        // neither drawn nor timed.
        driver.runFrames(kFramesPerSecond);
        // Arrival is noticed as a change from this id, so two stops in a row must not be the same
        // screen.
        const int left = drive::readGameState().screen;
        return record([&] {
            if (stop.screen == classIdOf<PopupShopItem>()) {
                // The item popup is reached by selecting an item, not by a switch to its id.
                GameManager::getInstance()->selectItem(balance::findItem(kBusyItems[0]));
            } else {
                ScreenManager::getInstance()->switchScreen(stop.screen, true);
            }
            if (!driver.runUntil([left] { return drive::readGameState().screen != left; })) {
                throw std::runtime_error(std::string("cannot switch to ") + stop.name);
            }
            driver.runFrames(kFramesAfterSwitch);
        });
    };

    // A first visit cannot be repeated, so this round has one sample per stop and a target of its
    // own.
    std::vector<Figure> cold;
    for (const Stop& stop : kTour) {
        cold.push_back(getSlowestFrame(std::string("Slowest switch, first time: ") + stop.name, switchTo(stop),
                                       kFirstSwitchTarget));
    }
    m_report.add(getWorst(cold));

    // Keyed by the stop's address, not its screen, as the shop and the game are each visited
    // twice, from different screens. The tour ends at home, where it began, so rounds can follow
    // one another.
    std::map<const Stop*, std::vector<Figure>> rounds;
    for (int round = 0; round < kWarmRounds; ++round) {
        for (const Stop& stop : kTour) {
            rounds[&stop].push_back(
                getSlowestFrame(std::string("Slowest switch, again: ") + stop.name, switchTo(stop)));
        }
    }
    std::vector<Figure> warm;
    // First the middle round of each stop, then the worst stop: a hitch has to recur to be
    // reported.
    for (const auto& [stop, figures] : rounds) warm.push_back(getMiddle(figures));
    m_report.add(getWorst(warm));
    ScreenManager::getInstance()->clearHistory();
}

void Benchmark::measureShop() {
    // View points, with y counted from the bottom, so the finger moves up by 420 points per swipe,
    // about 12 a frame.
    constexpr engine::Point kLow = {480, 80};
    constexpr engine::Point kHigh = {480, 500};
    constexpr double kSwipeSeconds = 0.6;

    drive::Driver& driver = m_pilot.getDriver();
    driver.runFrames(kFramesPerSecond);
    driver.press("sendToShop");
    driver.runUntilScreen({ScreenId::Shop});
    driver.runFrames(kFramesPerSecond);
    // Kept to prove that the swipes moved the list. Otherwise the figures could describe a still
    // picture.
    const std::vector<std::string> firstRows = driver.getTexts();
    const Frames frames = record([&] {
        // A swipe of 0.6 seconds takes 36 frames and one more after the finger lifts, so eight
        // give 296 frames to report on.
        for (int swipe = 0; swipe < kShopSwipes; ++swipe) driver.drag(kLow, kHigh, kSwipeSeconds);
    });
    if (driver.getTexts() == firstRows) throw std::runtime_error("the shop did not scroll");
    reportBusiestStretch("Scrolling shop", frames);
    driver.press("back");
    driver.runUntilScreen({ScreenId::HomeLogo});
}

void Benchmark::measureFlights() {
    drive::Driver& driver = m_pilot.getDriver();
    Frames flights;
    std::vector<Figure> endings;
    // The flights of all worlds are joined into one list, while each run's end gives a figure of
    // its own.
    for (const std::string_view world : worldsEarthLast()) {
        wearBusyKit(world);
        m_pilot.goToLauncher();
        std::ranges::copy(record([&] { m_pilot.fly(balance::kGoodDrag); }, kFlightStride), std::back_inserter(flights));
        // Runs on until the game screen is left, and a few frames beyond.
        const auto endRun = [&] {
            driver.runUntil([] { return drive::readGameState().screen != ScreenId::Game; });
            driver.runFrames(kFramesAfterSwitch);
        };
        // Made after the flight has been recorded, so that the disk load touches the run's end
        // alone. It writes where the game may write, and lasts until this pass of the loop is
        // over.
        const BusyDisk disk(engine::Files::shared().getWritableFolder());
        endings.push_back(getSlowestFrame("Slowest frame of a run's end, the disk busy", record(endRun)));
        m_pilot.goHome();
    }
    reportBusiestStretch("Busiest flight", flights);
    // One maximum over all the timed frames of all worlds. A peak in a frame that the stride skips
    // is not seen.
    const double drawCalls = std::ranges::max(flights, {}, &Frame::drawCalls).drawCalls;
    m_report.add({"Most draw calls in flight", drawCalls, kMostDrawCalls, "calls", 1});
    m_report.add(getWorst(endings));
}

void Benchmark::measureWear() {
    struct Reading {
        double frameCost;  ///< In reference frames.
        double objects;
    };
    // Outlives both calls of the lambda below, so the second call goes on from run 2 and plays 198
    // more.
    int runs = 0;
    // The last of the runs is always the same flight.
    const auto readAfter = [&](int lastRun) {
        Frames frames;
        while (runs < lastRun) {
            m_pilot.goToLauncher();
            const bool isLast = ++runs == lastRun;
            // Runs are seeded with their own number, except that the last gets 0: runs 2 and 200
            // share a seed, which makes their costs comparable. It is set right before the flight,
            // after the way to the launcher.
            m_pilot.reseed(isLast ? 0 : runs);
            if (isLast) m_recorder.start(m_pilot.getDriver(), kFlightStride);
            m_pilot.fly(balance::kPoorDrag);
            if (isLast) frames = m_recorder.stop(m_pilot.getDriver());
            m_pilot.goHome();
        }
        // Gives leftovers of the run a second to go before the live objects are counted.
        m_pilot.getDriver().runFrames(kFramesPerSecond);
        // Dividing here cancels the machine's load at the time, so that the early and the late
        // reading can be compared directly.
        return Reading{getMedian(frames, &Frame::drawn) / getMedian(frames, &Frame::reference),
                       static_cast<double>(drive::readGameState().objects)};
    };
    const Reading early = readAfter(kFewRuns);
    const Reading late = readAfter(kManyRuns);
    // The early reading takes the reference's place, so the ratio shows growth over the runs.
    m_report.add({"Frame cost after 200 runs, and after 2", late.frameCost, early.frameCost, "frames", kWearTarget});
    m_report.add({"Live objects after 200 runs, and after 2", late.objects, early.objects, "objects", kWearTarget});
}

// A process's peak never falls, so calling this last covers the whole game. The reference frame is
// drawn just for the peak that its process sends along.
void Benchmark::measureMemory() {
    m_report.add({"Peak memory", readPeakMebibytes(), m_reference.drawFrame().peakMebibytes, "MiB", kMemoryTarget});
}

void Benchmark::reportBusiestStretch(const std::string& name, const Frames& frames) {
    std::vector<Figure> drawn;
    std::vector<Figure> undrawn;
    // Cuts the frames into stretches that do not overlap, and drops a short remainder: 296 frames
    // make 7 stretches and leave out 16. Fewer than 40 would leave nothing to choose from.
    for (size_t first = 0; first + kStretch <= frames.size(); first += kStretch) {
        const auto stretch = std::span(frames).subspan(first, kStretch);
        drawn.push_back(getMedianFrame(name + ", drawn", stretch, &Frame::drawn, kDrawnFrameTarget));
        undrawn.push_back(getMedianFrame(name + ", not rasterised", stretch, &Frame::undrawn, kUndrawnFrameTarget));
    }
    // The two worst are chosen separately and may come from different stretches.
    m_report.add(getWorst(drawn));
    m_report.add(getWorst(undrawn));
}

}  // namespace bench
