/*
 * Plain value types for positions, sizes, rectangles and colours, with their arithmetic. A `Rect`
 * stores only its origin and size; its far edges and centre are worked out at each call, so they
 * follow a change to either field. Sizes are not checked: a negative width puts `maxX()` below
 * `minX()`, and `contains` then answers false for every point.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

/// A position or a displacement in points; y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    // A zero divisor does not stop the program but yields infinities or NaNs, so test it first, as
    // `Transform::inverse` does.
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr Point& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, with no tolerance: two points reached by different arithmetic may differ
    // in the last bit and so be unequal.
    constexpr bool operator==(const Point&) const = default;

    // `hypot` does not overflow on the squares of large coordinates; (3, 4) gives 5.
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and the height.
    constexpr Point at(float fractionX, float fractionY) const { return {width * fractionX, height * fractionY}; }
    constexpr Point center() const { return at(0.5f, 0.5f); }
};

/// An upright rectangle; its edges belong to it.
struct Rect {
    Point origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    constexpr bool contains(Point point) const {
        // Both ends count: with origin x 10 and width 20, x may be 10 or 30. A point on the edge
        // shared by two neighbours is therefore in both.
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        // Rectangles that merely touch intersect: spans 0 to 10 and 10 to 20 pass, as 10 <= 10.
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// A colour with its opacity, not premultiplied.
struct ColorA {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Drops the opacity and leaves the channels as they are, since they were never scaled by it.
    constexpr Color rgb() const { return {r, g, b}; }
    constexpr bool operator==(const ColorA&) const = default;
};

constexpr Color kWhite = {255, 255, 255};
constexpr Color kBlack = {0, 0, 0};

constexpr ColorA withAlpha(Color color, std::uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

constexpr float toRadians(float degrees) {
    // The bracketed factor is radians per degree, so 90 gives about 1.5708.
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

}  // namespace engine
