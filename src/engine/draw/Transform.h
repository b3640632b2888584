#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Geometry.h"

namespace drova {

/// Takes points from one set of coordinates to another: where the two axes and the origin end up.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    static Transform turnedClockwise(float degrees) {
        if (degrees == 0) {
            return {};
        }
        const float radians = degrees * (std::numbers::pi_v<float> / 180);
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        return {{cosine, -sine}, {sine, cosine}, {}};
    }

    Point applyToOffset(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
    Point apply(Point point) const { return applyToOffset(point) + origin; }

    /// The inner transform first, then this one.
    Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }

    /// The point that apply takes to the given one. It is not finite when an axis is scaled to nothing.
    Point undo(Point point) const {
        const Point offset = point - origin;
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        return {(offset.x * yAxis.y - offset.y * yAxis.x) / area,
                (offset.y * xAxis.x - offset.x * xAxis.y) / area};
    }
};

/// Exactly the ends at 0 and at 1.
inline Point between(Point from, Point to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

inline Point onQuadBezier(Point start, Point control, Point end, float share) {
    return between(between(start, control, share), between(control, end, share), share);
}

} // namespace drova
