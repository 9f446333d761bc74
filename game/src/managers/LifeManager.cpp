/*
 * Spends and gives lives, and runs the single countdown that refills them. The save holds the time
 * at which the refill falls due, or 0 when no countdown runs, and loading turns that back into a
 * start time.
 */
#include "game/src/managers/LifeManager.h"

#include "game/src/data/SaveGame.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/utils/Saturating.h"
#include "game/src/utils/TimerManager.h"

namespace plumeo {

LifeManager::LifeManager() : m_refill(TIME_IN_SECONDS, [this] { reset(); }) {
    TimerManager::getInstance()->addTimer(&m_refill);
}

void LifeManager::load(const SaveGame* save) {
    if (!save) return;
    m_refill.stop();
    m_lives = FULL_LIFE;
    const auto saved = save->loadLives();
    if (!saved) return;

    if (saved->getLifeTime() == 0) {
        // No countdown was running, so the lives are at least full: 3 saved become 5, while 7 stay
        // 7.
        m_lives = std::max(FULL_LIFE, saved->getNumberOfLives());
    } else {
        m_lives = saved->getNumberOfLives();
        // Undoes the addition in save(): a start at 1000 is stored as 1900 and resumed from 1000.
        m_refill.resume(std::max(0.0, static_cast<double>(saved->getLifeTime()) - TIME_IN_SECONDS));
    }
}

void LifeManager::save(SaveGame* save) const {
    const auto refillTime = static_cast<std::int64_t>(m_refill.getBeginTimer()) + TIME_IN_SECONDS;
    save->saveLives(m_lives, m_refill.isTimerStarted() ? refillTime : 0);
}

bool LifeManager::decreaseNumberOfLives() {
    if (m_lives == 0) return false;
    --m_lives;
    // Going from 5 to 4 starts the countdown; going from 4 to 3 leaves the running one alone, so a
    // further loss does not postpone the refill.
    if (m_lives < FULL_LIFE && !m_refill.isTimerStarted()) m_refill.beginTimer();
    return hasLife();
}

void LifeManager::giveLives(int count) {
    m_lives = saturatingAdd(m_lives, count);
    if (m_lives >= FULL_LIFE) m_refill.stop();
    screenRequests().refresh();
}

void LifeManager::reset() {
    m_lives = FULL_LIFE;
    GameManager::getInstance()->saveLife();
}

}  // namespace plumeo
