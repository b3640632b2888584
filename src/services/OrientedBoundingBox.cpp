#include "services/OrientedBoundingBox.h"

#include <algorithm>

namespace drova {

void OrientedBoundingBox::Init(const Node& node) {
    const Size size = node.getContentSize();
    const Point anchor = node.getAnchorPoint();
    const auto cornerAt = [&](float x, float y) {
        return node.convertToWorldSpaceAR({(x - anchor.x) * size.width, (y - anchor.y) * size.height});
    };
    corner_ = {cornerAt(0, 0), cornerAt(1, 0), cornerAt(1, 1), cornerAt(0, 1)};
    axis_ = {corner_[1] - corner_[0], corner_[3] - corner_[0]};
}

// Projections are measured from this box's own corner and never divided, so that rounding cannot part two
// boxes that share an edge.
bool OrientedBoundingBox::IsOverlapsTo(const OrientedBoundingBox& other) const {
    return std::ranges::all_of(axis_, [&](Point axis) {
        const auto along = [&](std::size_t corner) { return dot(other.corner_[corner] - corner_[0], axis); };
        const auto [nearest, furthest] = std::minmax({along(0), along(1), along(2), along(3)});
        const float extent = dot(axis, axis);
        return extent > 0 && furthest >= 0 && nearest <= extent;
    });
}

} // namespace drova
