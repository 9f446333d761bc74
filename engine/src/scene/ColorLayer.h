#pragma once

#include "engine/src/scene/Layer.h"

namespace engine {

/// A layer filled with the node's colour, at the node's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(ColorA color = {0, 0, 0, 0});
    ColorLayer(ColorA color, Size size);

protected:
    void draw(const DrawState& state) override;
};

/// A layer that fades from a start colour to an end colour along a direction, by default from top to bottom.
class GradientLayer : public ColorLayer {
public:
    explicit GradientLayer(ColorA start = {}, ColorA end = {}, Point direction = {0, -1});

    void setStartColor(ColorA color) { m_start = color; }
    void setEndColor(ColorA color) { m_end = color; }
    void setDirection(Point direction) { m_direction = direction; }

protected:
    void draw(const DrawState& state) override;

private:
    ColorA m_start;
    ColorA m_end;
    Point m_direction;
};

}  // namespace engine
