/*
 * Follows a target by measuring how far it has strayed from a band around the middle of the view
 * and passing that distance to the planes. The camera has no position of its own: it is read back
 * from the foreground plane on each update. Nothing moves until the target has first passed the
 * middle.
 */
#include "game/src/gameplay/camera/CameraManager.h"

#include "engine/src/scene/Stage.h"

namespace plumeo {

namespace {

/// Points that the target may stray to either side before the camera moves.
constexpr float kSlackX = 50;

}  // namespace

CameraManager::CameraManager() : m_frame(engine::viewSize().width / 2, engine::viewSize().height / 2) {
    m_frame.addOffset(kSlackX, 0);
}

void CameraManager::update() {
    if (!hasToFollow()) return;
    // The foreground moves against the camera, so its negated position is the view's lower left
    // corner in the target's coordinates.
    const engine::Point origin = -m_plans.getForegroundPosition();
    const engine::Point target = m_target->getPosition();
    m_plans.movePlans(calculateDistance(target.x, origin.x, m_frame.getWidth(), m_frame.getOffsetX()),
                      calculateDistance(target.y, origin.y, m_frame.getHeight(), m_frame.getOffsetY()));
}

bool CameraManager::hasToFollow() {
    if (!m_target) return false;
    // The flag is only ever raised here, so the camera also follows the target back down.
    m_isFollowing |= m_target->getPositionX() > m_frame.getWidth() || m_target->getPositionY() > m_frame.getHeight();
    return m_isFollowing;
}

float CameraManager::calculateDistance(float position, float origin, float half, float offset) {
    // With origin 0, half 240 and offset 50 the band is 190 to 290: position 300 gives 10, 150
    // gives -40, and 200 gives 0.
    return position - std::clamp(position, origin + half - offset, origin + half + offset);
}

void CameraManager::reset() {
    m_plans.reset();
    m_isFollowing = false;
}

void CameraManager::clear() {
    m_plans.clear();
    m_isFollowing = false;
}

}  // namespace plumeo
