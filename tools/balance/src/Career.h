#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/balance/src/Kit.h"
#include "tools/balance/src/Pilot.h"

namespace balance {

/// A player's progress from a new game, on coins alone: no pack, no diamond and no skipped mission. Purchases go
/// through the game's facade, under the shop's rules; all else is played by the pilot.
class Career {
public:
    /// What a run left the player with.
    struct Run {
        Flight flight;
        int level = 0;
        int coins = 0;
        int missionsDone = 0;
        int itemsBought = 0;
    };

    explicit Career(Pilot& pilot) : m_pilot(pilot) {}

    /// Dresses for the current missions, flies, collects the rewards and goes shopping.
    void playRun();

    const std::vector<Run>& getRuns() const { return m_runs; }
    /// By id, for each mission done: the runs that it took, the first time.
    const std::map<int, int>& getMissionRuns() const { return m_missionRuns; }

private:
    /// What the current missions call for, on top of the best that is owned.
    Kit chooseKit() const;
    /// Answers how many items were bought.
    int goShopping();

    Pilot& m_pilot;
    std::vector<Run> m_runs;
    std::map<int, int> m_missionAges;
    std::map<int, int> m_missionRuns;
};

}  // namespace balance
