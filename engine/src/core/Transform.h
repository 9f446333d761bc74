#pragma once

#include "engine/src/core/Geometry.h"

namespace engine {

/// An affine map of the plane, given by where it takes the two unit vectors and the origin.
struct Transform {
    Point axisX = {1, 0};
    Point axisY = {0, 1};
    Point origin;

    constexpr Point apply(Point point) const { return turn(point) + origin; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and this one second.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.axisX), turn(inner.axisY), apply(inner.origin)};
    }
    /// A map that flattens the plane has no inverse; it answers one that sends everything out of reach.
    Transform inverse() const;

private:
    constexpr Point turn(Point vector) const { return axisX * vector.x + axisY * vector.y; }
};

}  // namespace engine
