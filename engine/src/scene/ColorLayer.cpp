/*
 * Draws plain and fading rectangles, each as one quad without a texture, placed by the transform
 * in the draw state. The plain layer takes its colour and opacity from the node at each draw, so
 * later changes to either show at once. The gradient gives each corner its own colour instead.
 */
#include "engine/src/scene/ColorLayer.h"

#include <cmath>

#include "engine/src/scene/Quads.h"
#include "engine/src/scene/Stage.h"

namespace engine {

ColorLayer::ColorLayer(ColorA color) : ColorLayer(color, viewSize()) {}

ColorLayer::ColorLayer(ColorA color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(const DrawState& state) {
    Renderer::shared().drawQuad(nullptr, makeQuad(state.toView, {{}, getContentSize()}, getTint(state)));
}

GradientLayer::GradientLayer(ColorA start, ColorA end, Point direction)
    : ColorLayer(withAlpha(kWhite)), m_start(start), m_end(end), m_direction(direction) {}

void GradientLayer::draw(const DrawState& state) {
    constexpr Point kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const float span = std::abs(m_direction.x) + std::abs(m_direction.y);
    // A zero direction draws nothing, which also keeps the division below from dividing by zero.
    if (span == 0) return;

    Quad quad = makeQuad(state.toView, {{}, getContentSize()}, {});
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Projects the corner onto the direction, from 0 at the start to 1 at the end: {0, -1}
        // gives the top corners 0 and the bottom ones 1.
        const float along = 0.5f + (kCorners[i].x * m_direction.x + kCorners[i].y * m_direction.y) / (2 * span);
        const auto mix = [along](float start, float end, float factor = 1) {
            return static_cast<std::uint8_t>(std::lround(std::lerp(start, end, along) * factor));
        };
        quad[i].color = {mix(m_start.r, m_end.r), mix(m_start.g, m_end.g), mix(m_start.b, m_end.b),
                         mix(m_start.a, m_end.a, state.opacity)};
    }
    Renderer::shared().drawQuad(nullptr, quad);
}

}  // namespace engine
