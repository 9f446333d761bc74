#pragma once

#include "engine/src/scene/Sprite.h"

namespace plumeo {

/// A disc drawn as rings of radius 0, 1, 2 and so on, each with a spoke from its top to the centre.
class CircleSprite : public engine::Sprite {
public:
    /// `lineWidth` is in view points. `scale` stretches the rings, across and upwards.
    CircleSprite(float lineWidth, int circleCount, engine::Point center, engine::Point scale, engine::ColorA color);

    /// Draws `factor` times as many rings as the sprite was built with.
    void setnbCircles(int factor) { m_circleCount = factor * m_baseCircleCount; }

protected:
    void draw(const engine::DrawState& state) override;

private:
    engine::Point getRimPoint(int radius, int corner) const;

    float m_lineWidth;
    int m_circleCount;
    int m_baseCircleCount;
    engine::Point m_center;
    engine::Point m_ringScale;
};

}  // namespace plumeo
