/*
 * Draws a disc as concentric twenty-sided rings of straight lines, each joined to the centre by a
 * spoke. The constructor sets the shape, colour and opacity; draw walks the rings and asks
 * getRimPoint where each corner lies.
 */
#include "game/src/gameplay/CircleSprite.h"

#include <cmath>

#include "engine/src/scene/Quads.h"

namespace plumeo {
namespace {

constexpr int kSegments = 20;
constexpr float kStartDegrees = 90;

}  // namespace

CircleSprite::CircleSprite(float lineWidth, int circleCount, engine::Point center, engine::Point scale,
                           engine::ColorA color)
    : m_lineWidth(lineWidth),
      m_circleCount(circleCount),
      m_baseCircleCount(circleCount),
      m_center(center),
      m_ringScale(scale) {
    setColor(color.rgb());
    setOpacity(color.a);
}

void CircleSprite::draw(const engine::DrawState& state) {
    const auto stroke = [&](engine::Point from, engine::Point to) {
        engine::drawLine(state.toView, from, to, getTint(state), m_lineWidth);
    };
    // The ring of radius 0 has no line to draw.
    for (int radius = 1; radius < m_circleCount; ++radius) {
        for (int corner = 0; corner < kSegments; ++corner) {
            // Corner 20 lies at 90 + 360 degrees, the same place as corner 0, so the last stroke
            // closes the ring.
            stroke(getRimPoint(radius, corner), getRimPoint(radius, corner + 1));
        }
        stroke(getRimPoint(radius, 0), m_center);
    }
}

// Corners are 18 degrees apart: corner 5 is at 180 degrees, level with the centre.
engine::Point CircleSprite::getRimPoint(int radius, int corner) const {
    const float angle = engine::toRadians(kStartDegrees + 360.f * corner / kSegments);
    return m_center + engine::Point{std::cos(angle) * m_ringScale.x, std::sin(angle) * m_ringScale.y} * radius;
}

}  // namespace plumeo
