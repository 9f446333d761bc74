/*
 * Computes a shot from the start and end of a drag. Setting the start also starts the clock, and
 * setting the end stops it and shoots at once, so the start must come first. Angle and power are
 * worked out separately and joined into a velocity, which goes to the run if both its parts are
 * positive.
 */
#include "game/src/gameplay/launch/LauncherManager.h"

#include <cmath>

#include "engine/src/core/Clock.h"
#include "engine/src/core/Log.h"
#include "engine/src/scene/Stage.h"
#include "game/src/gameplay/GameSettings.h"
#include "game/src/gameplay/launch/Vara.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

/// Design pixels of a drag that count for nothing.
constexpr float kDeadLength = 500;

}  // namespace

void LauncherManager::setStartPoint(engine::Point point) {
    m_start = point;
    // Each new start replaces the point and the time together, so a drag that begins again is not
    // charged for the time before.
    m_startTime = engine::monotonicTime();
}

void LauncherManager::setEndPoint(engine::Point point) {
    m_end = point;
    m_endTime = engine::monotonicTime();
    launchPlumeo();
}

void LauncherManager::launchPlumeo() {
    if (m_isLaunched) return;

    const float angle = calculateAngleOfShoot();
    const engine::Point velocity = engine::Point{std::cos(angle), std::sin(angle)} * calculatePowerOfShoot();
    engine::logDebug("LauncherManager::launchPlumeo() > x : %f, y : %f, angle : %f", velocity.x, velocity.y,
                     engine::toDegrees(angle));
    // A drag down and to the left has a negative power too, which alone would make it a shot.
    if (velocity.x <= 0 || velocity.y <= 0 || angle < 0) return;

    // The run has the last word: if it answers false, the launcher stays ready for another drag.
    m_isLaunched = m_run->launch(velocity.x, velocity.y);
    m_run->refreshScreen();
}

float LauncherManager::calculatePowerOfShoot() const {
    const auto [width, height] = engine::viewSize();
    const engine::Point drag = m_end - m_start;
    // Lengths count as shares of the view, and each second costs 1. In a view of 480 by 320, a
    // drag of (240, 160) gives 1; taking 0.4 seconds leaves 0.6, and a dead length that scales to
    // 80 points takes off 0.1 more.
    const double strength = drag.x / width + drag.y / height - (m_endTime - m_startTime) -
                            Scaler::getPixelScale(kDeadLength) / (width + height);
    const float multiplier = m_equipment->getVaraEquiped()->getMultiplicateur();
    return static_cast<float>(multiplier * GameSettings::POWER_OF_SHOOT * strength);
}

float LauncherManager::calculateAngleOfShoot() const {
    // A drag of no length gives 0, whose sine is 0, so launchPlumeo refuses it.
    return std::atan2(m_end.y - m_start.y, m_end.x - m_start.x);
}

}  // namespace plumeo
