#pragma once

#include "engine/core/Geometry.h"

namespace drova {

/// A place where a ball can sit on a path.
struct PathPoint {
    static PathPoint create(Point position, float angle) { return {position, angle}; }

    Point position;
    float angle = 0; ///< The ball's rotation there, in degrees.
};

/// A point that shapes one of the lines drawn under a path.
struct KeyPoint {
    static KeyPoint create(Point position) { return {position}; }

    Point position;
};

} // namespace drova
