/*
 * Turns touches into the two ends of a launch drag and draws a trail for each finger. The first
 * touch of a batch drives the launch, and the others only leave trails. Moves and ends count only
 * after a begin within the launch area, and the end is what hands the final point to the run.
 */
#include "game/src/gameplay/launch/LauncherLayer.h"

#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/SwipeTrail.h"

namespace plumeo {

namespace {

/// The share of the view's width, and of its height, in which a drag may begin.
constexpr double kLaunchArea = 0.8;

constexpr float kTrailWidth = 4;
constexpr std::size_t kTrailPoints = 25;
constexpr std::uint8_t kTrailOpacity = 100;
constexpr float kTrailDrainSeconds = 0.025f;

}  // namespace

void LauncherLayer::onTouchesBegan(std::span<const engine::Touch> touches) {
    const engine::Point location = touches.front().location;
    const engine::Size view = engine::viewSize();
    // In a view of 480 by 320 points, a first touch beyond x 384 or y 256 is refused, and the
    // whole batch with it.
    if (location.x > kLaunchArea * view.width || location.y > kLaunchArea * view.height) return;

    m_isTouching = true;
    launchPlumeoBegan(touches.front());
    for (const engine::Touch& touch : touches) beginTrail(touch);
}

void LauncherLayer::onTouchesMoved(std::span<const engine::Touch> touches) {
    if (!m_isTouching) return;

    const engine::Point location = touches.front().location;
    // Starting again moves m_start to the finger, so the drag is measured from the latest low or
    // left point and not from where the finger first came down.
    if (location.x < m_start.x || location.y < m_start.y) launchPlumeoBegan(touches.front());
    for (const engine::Touch& touch : touches) {
        // The check matters because operator[] would insert an empty entry for a finger that has
        // no trail.
        if (m_trails.contains(touch.id)) m_trails[touch.id]->push(toNodeSpace(touch.location));
    }
}

void LauncherLayer::onTouchesEnded(std::span<const engine::Touch> touches) {
    if (!m_isTouching) return;

    // The first batch of lifted fingers closes the drag, so later ends are ignored until a new
    // begin.
    m_isTouching = false;
    launchPlumeoEnded(touches.front());
    for (const engine::Touch& touch : touches) endTrail(touch);
}

void LauncherLayer::launchPlumeoBegan(const engine::Touch& touch) {
    m_start = touch.location;
    m_run.setStartPoint(touch.location);
}

void LauncherLayer::launchPlumeoEnded(const engine::Touch& touch) {
    m_run.setEndPoint(touch.location);
}

void LauncherLayer::beginTrail(const engine::Touch& touch) {
    // A cancelled touch with the same id will have left its trail behind.
    endTrail(touch);

    auto* trail = engine::make<engine::SwipeTrail>("game/streak.png", kTrailWidth, kTrailPoints);
    trail->setColor(engine::kWhite);
    trail->setOpacity(kTrailOpacity);
    trail->setDrainInterval(kTrailDrainSeconds);
    trail->push(toNodeSpace(touch.location));
    addChild(trail);
    m_trails[touch.id] = trail;
}

void LauncherLayer::endTrail(const engine::Touch& touch) {
    // Extracting takes the entry out of the map but keeps its reference alive for the call. An
    // unknown id gives an empty handle, so nothing happens, which lets beginTrail call this for
    // any touch.
    if (const auto entry = m_trails.extract(touch.id)) entry.mapped()->removeWhenDrained();
}

}  // namespace plumeo
