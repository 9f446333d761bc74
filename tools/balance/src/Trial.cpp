/*
 * Flies one kit many times and gathers metres and seconds into sorted samples, from which the
 * statistics are read. The samples must hold a value before they are asked for any.
 */
#include "tools/balance/src/Trial.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"

namespace balance {

void Sample::add(double value) {
    m_values.insert(std::ranges::upper_bound(m_values, value), value);
}

double Sample::getMean() const {
    return std::accumulate(m_values.begin(), m_values.end(), 0.0) / m_values.size();
}

double Sample::getError() const {
    const double mean = getMean();
    double squares = 0;
    for (const double value : m_values) squares += (value - mean) * (value - mean);
    // The spread divided by the root of the count, in one step: for 1 and 3 the squares sum to 2,
    // which gives 0.71.
    return std::sqrt(squares) / m_values.size();
}

double Sample::getQuantile(double share) const {
    // Takes the nearest value without interpolating: the median of 41 values has index 20, and
    // that of 12 has index 6, the upper of the middle two.
    return m_values[std::lround(share * (m_values.size() - 1))];
}

Trial runTrial(Pilot& pilot, const Kit& kit, int flights, const Drag& drag) {
    wear(kit);
    pilot.goToLauncher();
    Trial trial;
    for (int seed = 0; seed < flights; ++seed) {
        // Seeds run from 0 in every trial, so the nth shot of two kits is the same drag.
        pilot.reseed(seed);
        const Flight flight = pilot.fly(drag);
        trial.metres.add(flight.metres);
        trial.seconds.add(flight.seconds);
        // Starts over before the results open, which puts the bird back on the launcher for the
        // next drag or for goHome().
        plumeo::GameManager::getInstance()->getRun().newGame();
    }
    // The buttons that hid during the flights come back.
    plumeo::ScreenManager::getInstance()->refresh();
    pilot.goHome();
    return trial;
}

}  // namespace balance
