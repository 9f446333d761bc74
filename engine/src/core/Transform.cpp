/*
 * Maps rectangles and inverts affine maps, working from the images of the two unit vectors.
 */
#include "engine/src/core/Transform.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin);
    const Point across = axisX * rect.size.width;
    const Point up = axisY * rect.size.height;
    // Each mapped side adds its absolute extent to the size, and only its negative parts move the
    // corner. A quarter turn of a 4 by 2 rectangle at the origin gives across (0, 4) and up (-2,
    // 0), hence origin (-2, 0) and size 2 by 4.
    return {{corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
             corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    constexpr float kOutOfReach = -1e9f;
    const float determinant = axisX.x * axisY.y - axisY.x * axisX.y;
    if (determinant == 0) return {{}, {}, {kOutOfReach, kOutOfReach}};

    Transform result = {Point{axisY.y, -axisX.y} / determinant, Point{-axisY.x, axisX.x} / determinant, {}};
    // Needs the inverted axes set above: the new origin is the one that takes the old origin back
    // to zero.
    result.origin = -result.turn(origin);
    return result;
}

}  // namespace engine
