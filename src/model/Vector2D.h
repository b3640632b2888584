#pragma once

namespace drova {

/// A direction in double precision, for telling the sides of a line apart.
struct Vector2D {
    /// Positive when the other lies counter-clockwise of this one.
    constexpr double crossProduct(Vector2D other) const { return x * other.y - y * other.x; }

    double x = 0;
    double y = 0;
};

} // namespace drova
