/*
 * Reads a report's name and a number from the command line and prints that report. Each report
 * makes one Pilot and plays the real game with it: three fly kits through runTrial() and print
 * statistics of the samples, while the career report lets a Career play run after run. A wrong
 * command line prints the usage and exits with 2; an exception from a report ends in 1.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>

#include "game/src/data/Table.h"
#include "game/src/data/items/ItemShop.h"
#include "tools/balance/src/Career.h"
#include "tools/balance/src/Trial.h"

using namespace balance;
using plumeo::ItemShop;

namespace {

using Names = std::span<char*>;

constexpr const char* kUsage = R"(Plays Plumeo with an automatic player, and prints how well its tables are balanced.

  plumeo-balance shots FLIGHTS            good and poor drags, then the best kit of every fourth level
  plumeo-balance items FLIGHTS [NAME...]  what each item adds on its own, beside what the shop shows
  plumeo-balance kits COUNT               how long the flights of random kits last
  plumeo-balance career SEED              a new game, until every mission is done
)";

constexpr int kLastLevel = 32;
constexpr int kFlightsPerRandomKit = 15;
// Ends a career that stalls before its last mission, which would otherwise play on for ever.
constexpr std::size_t kMostRuns = 400;

void print(const std::string& title, const Trial& trial) {
    std::printf("%-14s median %5.0f m (10%%: %4.0f, 90%%: %5.0f, mean %5.0f) in %4.1f s (longest %.1f)\n",
                title.c_str(), trial.metres.getMedian(), trial.metres.getQuantile(0.1), trial.metres.getQuantile(0.9),
                trial.metres.getMean(), trial.seconds.getMedian(), trial.seconds.getLargest());
}

void reportShots(int flights) {
    Pilot pilot(0);
    print("poor drag", runTrial(pilot, {}, flights, kPoorDrag));
    print("good drag", runTrial(pilot, {}, flights));
    // Levels 4, 8 and so on up to 32, which makes eight kits.
    for (int level = 4; level <= kLastLevel; level += 4) {
        print("level " + std::to_string(level) + " kit", runTrial(pilot, getBestKit(level), flights));
    }
}

void reportItems(int flights, Names names) {
    Pilot pilot(0);
    std::vector<ItemShop*> items = names.empty() ? getItemsOnSale() : Kit();
    // All names are looked up before the first flight, so an unknown one throws before any trial
    // is flown.
    for (const char* name : names) items.push_back(findItem(name));

    // The baseline without items. It is flown with the same seeds as each item's trial, so the
    // gain compares like with like.
    const Sample bare = runTrial(pilot, {}, flights).metres;
    std::printf("item               level coins shown  gain error longest\n");
    for (ItemShop* item : items) {
        // The gain is the difference of two means, so its error joins both standard errors by the
        // root of their squares: 3 and 4 give 5.
        const auto [metres, seconds] = runTrial(pilot, {item}, flights);
        std::printf("%-18s %5d %5d %5d %5.0f %5.1f %5.1f s\n", item->getName().c_str(), item->getLevel(),
                    item->getPrice(plumeo::MONEY_CREDIT), item->getBonusMeter(), metres.getMean() - bare.getMean(),
                    std::hypot(metres.getError(), bare.getError()), seconds.getLargest());
    }
}

void reportKits(int count) {
    Pilot pilot(0);
    std::vector<ItemShop*> items = getItemsOnSale();
    // Left at its default seed, so that repeated runs of the program try the same kits.
    std::mt19937 chance;
    Sample medians;
    Sample longest;
    for (int index = 0; index < count; ++index) {
        std::ranges::shuffle(items, chance);
        Kit kit;
        // Each item pushes out an earlier one of its type, so the last of each type in the
        // shuffled order stays. The kit therefore has one item of every type on sale, worlds
        // included.
        for (ItemShop* item : items) putIn(kit, item);
        const Sample seconds = runTrial(pilot, kit, kFlightsPerRandomKit).seconds;
        // One value per kit goes into each sample, so the summary below is over kits and not over
        // single flights.
        medians.add(seconds.getMedian());
        longest.add(seconds.getLargest());
    }
    std::printf("a kit's median flight: %.1f s for the median kit, %.1f s for the slowest; longest flight %.1f s\n",
                medians.getMedian(), medians.getLargest(), longest.getLargest());
}

/// The most runs in a row, before the last level, in which `count` stayed 0.
int findLongestWait(const Career& career, int Career::Run::*count) {
    int longest = 0;
    int wait = 0;
    for (const Career::Run& run : career.getRuns()) {
        // The run that reaches the last level is left out as well, since `level` is what the run
        // ended with.
        if (run.level >= kLastLevel) break;
        // Counts of 0, 0, 1, 0 make waits of 1, 2, 0, 1, so the longest is 2.
        wait = run.*count > 0 ? 0 : wait + 1;
        longest = std::max(longest, wait);
    }
    return longest;
}

void reportCareer(int seed) {
    Pilot pilot(seed);
    Career career(pilot);
    const std::size_t missionCount = plumeo::Table("config/missions.csv").size();
    // A reference to the career's own list, so it grows with each playRun().
    const std::vector<Career::Run>& runs = career.getRuns();
    Sample metres;
    int level = 1;
    while (career.getMissionRuns().size() < missionCount && runs.size() < kMostRuns) {
        career.playRun();
        metres.add(runs.back().flight.metres);
        // A line is printed just when the level has changed; a run that gains two levels at once
        // prints one line.
        if (runs.back().level == level) continue;
        level = runs.back().level;
        // The exchange empties `metres`, so each median covers the runs since the line before,
        // including the one that brought the new level.
        std::printf("level %2d after %3zu runs, flying %4.0f m, with %5d coins left\n", level, runs.size(),
                    std::exchange(metres, {}).getMedian(), runs.back().coins);
    }

    // The count itself is the predicate: any number but 0 is a match. A first purchase in the
    // third run has index 2 and prints 3.
    const auto firstPurchase = std::ranges::find_if(runs, &Career::Run::itemsBought);
    std::printf("first item after %td runs\n", firstPurchase - runs.begin() + 1);
    std::printf("most runs in a row without a mission done: %d; without a purchase: %d\n",
                findLongestWait(career, &Career::Run::missionsDone),
                findLongestWait(career, &Career::Run::itemsBought));
    std::printf("%zu of %zu missions done in %zu runs; mission:runs", career.getMissionRuns().size(), missionCount,
                runs.size());
    for (const auto& [id, count] : career.getMissionRuns()) std::printf(" %d:%d", id, count);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) try {
    const int number = argc > 2 ? std::atoi(argv[2]) : 0;
    // A missing, zero, negative or unreadable number leaves the name empty, which leads to the
    // usage. The reports can thus rely on at least one flight or kit, and argv[1] is read only
    // when it exists.
    const std::string report = number > 0 ? argv[1] : "";
    if (report == "shots") {
        reportShots(number);
    } else if (report == "items") {
        // With no names after the number this span is empty, and reportItems() takes everything on
        // sale.
        reportItems(number, {argv + 3, argv + argc});
    } else if (report == "kits") {
        reportKits(number);
    } else if (report == "career") {
        reportCareer(number);
    } else {
        std::fputs(kUsage, stderr);
        return 2;
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "plumeo-balance: %s\n", error.what());
    return 1;
}
