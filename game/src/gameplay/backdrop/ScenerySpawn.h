#pragma once

#include "game/src/gameplay/backdrop/Scenery.h"

namespace plumeo {

/// The rule by which one type of scenery is sown: at even steps along the way, at random heights within a band.
/// The lengths that it is given are for a view 480 points wide, and shrink as the view grows.
class ScenerySpawn {
public:
    /// Without `isUniform` the heights gather in the middle of the band. With `isClimbing` the band repeats upwards
    /// for as high as the bird flies.
    ScenerySpawn(SceneryType type, float bottom, float top, bool isUniform, bool isClimbing);

    SceneryType getType() const { return m_type; }
    /// The height of the band.
    float getDistanceSpawn() const { return m_bandHeight; }

    /// The distance from one scenery to the next.
    void updateOffsetX(float x);
    /// The grain of the heights that are not uniform.
    void updateOffsetY(float y);
    /// Takes both from the size of a scenery.
    void updateOffset(const Scenery* scenery);

    float getNextPositionX() const { return m_lastPosition + m_step.x; }
    bool canAdvance() const { return getNextPositionX() > m_lastPosition; }
    void updateLastPosition() { m_lastPosition += m_step.x; }
    void reset() { m_lastPosition = 0; }
    /// Draws a height, for a bird at `birdY`.
    float getAPositionY(float birdY = 0) const;

private:
    SceneryType m_type;
    float m_lastPosition = 0;
    engine::Point m_step = {0, 1};
    float m_bottom;
    float m_bandHeight;
    bool m_isUniform;
    bool m_isClimbing;
};

}  // namespace plumeo
