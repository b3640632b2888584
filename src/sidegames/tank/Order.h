#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace drova::tank {

/// What a tank is told to do for one frame. Any other value acts as ORDER_NONE.
enum enumOrder : int {
    ORDER_NONE = 0,
    ORDER_UP = 1,
    ORDER_RIGHT = 2,
    ORDER_DOWN = 3,
    ORDER_LEFT = 4,
    ORDER_FIRE = 5,
};

/// One of the four ways a tank can face.
struct Course {
    enumOrder order;
    int heading; ///< Degrees, clockwise from straight up.
    Point step;  ///< One map pixel that way.
};

inline constexpr Course kCourses[] = {
    {ORDER_UP, 0, {0, 1}},
    {ORDER_RIGHT, 90, {1, 0}},
    {ORDER_DOWN, 180, {0, -1}},
    {ORDER_LEFT, 270, {-1, 0}},
};

/// Nothing for an order that does not drive.
constexpr std::optional<Course> courseOf(int order) {
    if (order < ORDER_UP || order > ORDER_LEFT) {
        return std::nullopt;
    }
    return kCourses[order - ORDER_UP];
}

/// The order that keeps a tank with this heading driving straight on.
constexpr enumOrder orderOfHeading(float heading) {
    return static_cast<enumOrder>(static_cast<int>(heading) / 90 + ORDER_UP);
}

inline Rect shifted(const Rect& rect, Point step) {
    return {rect.origin + step, rect.size};
}

} // namespace drova::tank
