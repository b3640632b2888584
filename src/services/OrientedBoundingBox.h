#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace drova {

/// A node's rectangle as it lies on the screen, turned and scaled.
class OrientedBoundingBox {
public:
    void Init(const Node& node);

    /// False when one of this box's two axes separates it from the other. Two boxes overlap when this holds
    /// both ways round. A box without area overlaps nothing.
    bool IsOverlapsTo(const OrientedBoundingBox& other) const;

private:
    std::array<Point, 2> axis_;   ///< The two edges that leave the first corner.
    std::array<Point, 4> corner_; ///< Counter-clockwise from the node's lower left.
};

} // namespace drova
