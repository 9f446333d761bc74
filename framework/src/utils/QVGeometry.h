/*
 * Defines plain point, size, rectangle and segment values with functions to build them, and
 * converts all but the segment to and from the engine's types by copying each field unchanged.
 */
#pragma once

#include "engine/src/core/Geometry.h"

// The framework's own plain geometry values, and their conversions to and from the engine's.

namespace qv {

// No member has a default, so a local `QVPoint p;` holds indeterminate floats, while `QVPoint
// p{};` holds zeros.
struct QVPoint {
    float x;
    float y;
};

struct QVSize {
    float width;
    float height;
};

struct QVRect {
    QVPoint origin;
    QVSize size;
};

struct QVSegment {
    QVPoint from;
    QVPoint to;
};

extern "C" {

// With C linkage these functions cannot be overloaded on their parameters, so each variant needs a
// name of its own.
inline QVPoint QVPointMake(float x, float y) {
    return {x, y};
}

inline QVSize QVSizeMake(float width, float height) {
    return {width, height};
}

inline QVRect QVRectMake(float x, float y, float width, float height) {
    return {QVPointMake(x, y), QVSizeMake(width, height)};
}

inline QVRect QVRectMake2(float x, float y, float width, float height) {
    return {{x, y}, {width, height}};
}

// Takes two end points, not an origin and a size: (1, 2, 4, 6) runs from (1, 2) to (4, 6).
inline QVSegment QVSegmenMake(float x1, float y1, float x2, float y2) {
    return {QVPointMake(x1, y1), QVPointMake(x2, y2)};
}

inline QVSegment QVSegmenMake2(float x1, float y1, float x2, float y2) {
    return {{x1, y1}, {x2, y2}};
}

}  // extern "C"

constexpr engine::Point pointFromQVPoint(QVPoint point) {
    return {point.x, point.y};
}

constexpr engine::Size sizeFromQVSize(QVSize size) {
    return {size.width, size.height};
}

constexpr engine::Rect rectFromQVRect(QVRect rect) {
    return {pointFromQVPoint(rect.origin), sizeFromQVSize(rect.size)};
}

constexpr QVPoint QVPointFromPoint(engine::Point point) {
    return {point.x, point.y};
}

constexpr QVSize QVSizeFromSize(engine::Size size) {
    return {size.width, size.height};
}

constexpr QVRect QVRectFromRect(engine::Rect rect) {
    return {QVPointFromPoint(rect.origin), QVSizeFromSize(rect.size)};
}

}  // namespace qv
