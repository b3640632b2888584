#pragma once

#include <cmath>
#include <cstdint>

namespace drova {

/// A place or a movement in design points, y upwards.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
};

/// A point from any mix of whole and fractional coordinates.
constexpr Point at(auto x, auto y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

inline float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

inline float distance(Point a, Point b) {
    return std::sqrt(dot(a - b, a - b));
}

/// A width and a height in design points.
struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright box from its lower left corner. Its edges belong to it.
struct Rect {
    Point origin;
    Size size;

    static Rect around(Point centre, Size size) {
        return {{centre.x - size.width / 2, centre.y - size.height / 2}, size};
    }

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }

    bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
};

/// A colour whose parts run from 0 to 255. White and opaque unless told.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

/// A colour whose parts run from 0 to 1.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color4F&) const = default;
};

} // namespace drova
