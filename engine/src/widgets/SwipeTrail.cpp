/*
 * Draws a tapering ribbon through the latest points of a swipe. push() adds points at the head and
 * drops the oldest beyond the maximum, update() removes them from the tail as time passes, and
 * draw() joins each neighbouring pair with a quad.
 */
#include "engine/src/widgets/SwipeTrail.h"

#include "engine/src/render/Renderer.h"
#include "engine/src/render/TextureCache.h"

namespace engine {

SwipeTrail::SwipeTrail(const std::string&, float strokeWidth, std::size_t maxPoints)
    : m_texture(TextureCache::shared().get("data/streak.png")), m_strokeWidth(strokeWidth), m_maxPoints(maxPoints) {}

void SwipeTrail::push(Point point) {
    if (!m_points.empty() && m_points.back() == point) return;

    m_points.push_back(point);
    if (m_points.size() > m_maxPoints) m_points.pop_front();
}

void SwipeTrail::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SwipeTrail::update(float dt) {
    // A long frame may drain several points, and the time left over counts towards the next.
    for (m_sinceDrain += dt; m_sinceDrain >= m_drainInterval && !m_points.empty(); m_sinceDrain -= m_drainInterval) {
        m_points.pop_front();
    }
    if (!m_points.empty()) return;

    // Time spent empty must not pile up, or the next points pushed would be drained at once.
    m_sinceDrain = 0;
    if (m_removesWhenDrained) removeFromParent();
}

void SwipeTrail::draw(const DrawState& state) {
    if (m_points.size() < 2) return;

    const std::size_t last = m_points.size() - 1;
    // The ribbon's two edges at one point: it widens towards the finger and ends in a tip.
    const auto edgesAt = [&](std::size_t i) {
        const float along = static_cast<float>(i) / last;
        const Point heading = m_points[std::min(i + 1, last)] - m_points[i > 0 ? i - 1 : 0];
        // With five points the half width is 0, 0.5, 1 and 1.5 stroke widths, then 0 at the tip. A
        // ribbon of two points has no tip and ends at its widest.
        const float halfWidth = i == last && last > 1 ? 0 : 2 * m_strokeWidth * along;
        // The lower limit avoids a division by zero when both neighbours coincide.
        const Point side = Point{-heading.y, heading.x} * (halfWidth / std::max(heading.length(), 0.01f));
        return std::pair{Vertex{state.toView.apply(m_points[i] - side), getTint(state), {along, 1}},
                         Vertex{state.toView.apply(m_points[i] + side), getTint(state), {along, 0}}};
    };
    for (std::size_t i = 0; i < last; ++i) {
        const auto [tailRight, tailLeft] = edgesAt(i);
        const auto [headRight, headLeft] = edgesAt(i + 1);
        Renderer::shared().drawQuad(m_texture, {tailRight, headRight, headLeft, tailLeft});
    }
}

}  // namespace engine
