/*
 * Holds an obstacle's outline, its smashed flag and two separate lists of effects, one for a hit
 * and one for a smash; whoever finds the hit through `touches` has to run the matching list.
 */
#include "game/src/gameplay/obstacles/Collider.h"

#include <algorithm>

#include "game/src/strategies/effects/SE.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

Collider::Collider(ColliderType type) : m_type(type) {}

Collider::~Collider() = default;

void Collider::addSprite(const std::string& frameName, float x, float y) {
    GameObject::addSprite(frameName, x, y);
    m_frameName = frameName;
}

void Collider::addPoint(float x, float y) {
    const engine::Point point = engine::Point{x, y} * Scaler::PixelScale;
    // Since a point is kept once, repeating the first point at the end does not close the outline.
    if (std::ranges::find(m_points, point) == m_points.end()) m_points.push_back(point);
}

bool Collider::touches(const engine::Rect& area) const {
    const auto segmentTouches = [&](engine::Point a, engine::Point b) {
        const engine::Point corner = {std::min(a.x, b.x), std::min(a.y, b.y)};
        return area.intersects({getPosition() + corner, {std::abs(a.x - b.x), std::abs(a.y - b.y)}});
    };
    // Fewer than two points make no segment, so such an obstacle is never touched. A slanting
    // segment from (0, 0) to (10, 10) also counts a hit near (9, 1).
    return std::ranges::adjacent_find(m_points, segmentTouches) != m_points.end();
}

void Collider::addEffect(std::unique_ptr<SE> effect) {
    m_effects.push_back(std::move(effect));
}

void Collider::addDestroyEffect(std::unique_ptr<SE> effect) {
    m_destroyEffects.push_back(std::move(effect));
}

void Collider::applyEffects(Player* player) {
    for (const auto& effect : m_effects) effect->applyEffect(player);
}

void Collider::applyDestroyEffects() {
    for (const auto& effect : m_destroyEffects) effect->applyEffect(nullptr);
}

void Collider::reset() {
    m_isDestroyed = false;
    setFrameNamed(m_frameName);
}

}  // namespace plumeo
