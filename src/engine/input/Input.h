#pragma once

#include "engine/core/Geometry.h"

namespace drova {

/// The one finger on the screen, in design points.
struct Touch {
    Point location;
    Point previous;

    Point delta() const { return location - previous; }
};

/// The letters have their lower-case codes.
enum class Key {
    Back = 6,
    Menu = 18,
    Space = ' ',
    A = 'a',
    B = 'b',
    D = 'd',
    F = 'f',
    S = 's',
    W = 'w',
};

/// What a node does with the touches that reach it.
enum class TouchMode {
    Off,
    Swallow, ///< A touch that it claims goes no further.
    Share,   ///< Those drawn below it are asked too.
};

} // namespace drova
