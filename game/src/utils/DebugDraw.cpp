#include "game/src/utils/DebugDraw.h"

#include <algorithm>

#include "engine/src/render/Renderer.h"

namespace plumeo {

namespace {

/// View points.
constexpr float kLineWidth = 1;

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

}  // namespace

void DebugDraw::draw(const engine::DrawState& state) {
    for (const DebugLine& line : m_lines) {
        const engine::Point from = state.toView.apply(line.from);
        const engine::Point to = state.toView.apply(line.to);
        if (from == to) continue;
        const engine::Point along = (to - from) / (to - from).length();
        const engine::Point across = engine::Point{-along.y, along.x} * (kLineWidth / 2);
        const engine::ColorA color = {toByte(line.red), toByte(line.green), toByte(line.blue)};
        const auto corner = [color](engine::Point position) { return engine::Vertex{position, color, {}}; };
        engine::Renderer::shared().drawQuad(
            nullptr, {corner(from - across), corner(to - across), corner(to + across), corner(from + across)});
    }
}

}  // namespace plumeo
