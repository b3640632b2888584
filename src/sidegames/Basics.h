#pragma once

#include "engine/Engine.h"

namespace drova {

// What all the side games ask of the engine.

/// A uniform draw from 0 up to, but never reaching, 1.
inline double randomFraction() {
    constexpr double kRange = 2147483648.0;
    return randomSource().next() / kRange;
}

inline Size windowSize() {
    return director().getWinSize();
}

/// The point at these fractions of the window's width and height.
inline Point windowAt(float across, float up) {
    return {windowSize().width * across, windowSize().height * up};
}

inline Point windowCentre() {
    return windowAt(0.5f, 0.5f);
}

} // namespace drova
