/*
 * Draws the stored lines in the order they were added, at every draw until they are cleared,
 * converting their colour channels to bytes.
 */
#include "game/src/utils/DebugDraw.h"

#include <algorithm>

#include "engine/src/scene/Quads.h"

namespace plumeo {

namespace {

std::uint8_t toByte(float channel) {
    // Clamping comes first because a channel outside 0 to 1 would not fit a byte. A channel of 0.5
    // gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

}  // namespace

void DebugDraw::draw(const engine::DrawState& state) {
    for (const DebugLine& line : m_lines) {
        engine::drawLine(state.toView, line.from, line.to, {toByte(line.red), toByte(line.green), toByte(line.blue)});
    }
}

}  // namespace plumeo
