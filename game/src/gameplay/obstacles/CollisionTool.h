/*
 * Tells whether two segments meet, by finding how far along each of them their lines cross.
 */
#pragma once

#include "engine/src/core/Geometry.h"

namespace plumeo {

struct SegmentTool {
    engine::Point start;
    engine::Point end;
};

struct CollisionTool {
    /// Ends count as part of a segment. Parallel segments never cross.
    static constexpr bool segmentsIntersect(const SegmentTool& first, const SegmentTool& second) {
        const auto cross = [](engine::Point a, engine::Point b) { return a.x * b.y - a.y * b.x; };
        const engine::Point alongFirst = first.end - first.start;
        const engine::Point alongSecond = second.end - second.start;
        const float denominator = cross(alongFirst, alongSecond);
        if (denominator == 0) return false;

        // For (0, 0)-(4, 4) and (0, 4)-(4, 0) the denominator is -32 and both numerators are -16,
        // so both fractions are 0.5 and the segments cross.
        const float onFirst = cross(second.start - first.start, alongSecond) / denominator;
        const float onSecond = cross(second.start - first.start, alongFirst) / denominator;
        return onFirst >= 0 && onFirst <= 1 && onSecond >= 0 && onSecond <= 1;
    }
};

}  // namespace plumeo
