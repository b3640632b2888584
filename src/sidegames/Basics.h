#pragma once

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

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

/// Scales a node, each way on its own, as a box of the size `drawn` must be scaled to cover this share of the
/// window. A missing picture has no size.
inline void stretchToWindow(Node& node, Size drawn, Size share = {1, 1}) {
    const Point wanted = windowAt(share.width, share.height);
    node.setScale(wanted.x / std::max(drawn.width, 1.0f), wanted.y / std::max(drawn.height, 1.0f));
}

} // namespace drova
