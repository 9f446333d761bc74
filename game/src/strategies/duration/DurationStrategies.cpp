/*
 * Alternates phases of work and rest, counted by `checkTime` itself, so each call moves the count
 * on and `saveTime` has nothing to spend.
 */
#include "game/src/strategies/duration/DurationStrategies.h"

namespace plumeo {

SDPlayAndWait::SDPlayAndWait(int period, int cycles) : m_period(period), m_cycles(cycles) {
    reset();
}

bool SDPlayAndWait::checkTime(float) {
    if (--m_framesLeft < 1) {
        m_framesLeft = m_period;
        m_isPlaying = !m_isPlaying;
        --m_phasesLeft;
    }
    return m_phasesLeft > 0 && m_isPlaying;
}

float SDPlayAndWait::getPourcentage() const {
    return m_period > 0 ? static_cast<float>(m_framesLeft) / m_period : 0;
}

void SDPlayAndWait::reset() {
    m_framesLeft = m_period;
    // The last work phase has no rest after it: 3 cycles make 5 phases.
    m_phasesLeft = 2 * m_cycles - 1;
    m_isPlaying = true;
}

}  // namespace plumeo
