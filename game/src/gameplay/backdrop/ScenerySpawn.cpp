/*
 * Holds the arithmetic of one spawn rule: lengths are scaled to the view as they come in, and
 * heights are drawn from a band that may climb with the bird.
 */
#include "game/src/gameplay/backdrop/ScenerySpawn.h"

#include <cmath>

#include "engine/src/core/Random.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

/// A sum of this many draws favours the middle of the band.
constexpr int kDraws = 4;

float fitToView(float length) {
    return static_cast<float>(length * 0.25 / (Scaler::PixelScale * Scaler::Scale));
}

}  // namespace

// m_bandHeight is worked out from m_bottom, so m_bottom must stay declared before it.
ScenerySpawn::ScenerySpawn(SceneryType type, float bottom, float top, bool isUniform, bool isClimbing)
    : m_type(type),
      m_bottom(fitToView(bottom)),
      m_bandHeight(fitToView(top) - m_bottom),
      m_isUniform(isUniform),
      m_isClimbing(isClimbing) {}

void ScenerySpawn::updateOffsetX(float x) {
    m_step.x = fitToView(x);
}

void ScenerySpawn::updateOffsetY(float y) {
    m_step.y = fitToView(y);
}

void ScenerySpawn::updateOffset(const Scenery* scenery) {
    updateOffsetX(scenery->getWidth());
    updateOffsetY(scenery->getHeight());
}

float ScenerySpawn::getAPositionY(float birdY) const {
    float y = m_bottom;
    // Lifts the band by whole heights until it holds the bird. With bottom 100, height 50 and the
    // bird at 230, 2.6 rounds up to 3, less 1 is 2, so the band starts at 200.
    if (m_isClimbing && birdY > y + m_bandHeight) y += (std::ceil((birdY - y) / m_bandHeight) - 1) * m_bandHeight;
    if (m_isUniform) return y + engine::randomBelow(static_cast<int>(m_bandHeight));

    // Each draw covers a quarter of the band. A band of 200 with a step of 5 gives 10 steps per
    // draw, so one draw adds 0 to 45 and the four together at most 180.
    const int stepsPerDraw = static_cast<int>(m_bandHeight / kDraws / m_step.y);
    if (stepsPerDraw == 0) return 0;
    for (int i = 0; i < kDraws; ++i) y += m_step.y * engine::randomBelow(stepsPerDraw);
    return y;
}

}  // namespace plumeo
