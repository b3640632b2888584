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

    const std::array edges{corner_[1] - corner_[0], corner_[3] - corner_[0]};
    hasArea_ = dot(edges[0], edges[0]) > 0 && dot(edges[1], edges[1]) > 0;
    for (std::size_t i = 0; hasArea_ && i < edges.size(); ++i) {
        const float squaredLength = dot(edges[i], edges[i]);
        axis_[i] = {edges[i].x / squaredLength, edges[i].y / squaredLength};
        origin_[i] = dot(corner_[0], axis_[i]);
    }
}

bool OrientedBoundingBox::IsOverlapsTo(const OrientedBoundingBox& other) const {
    const auto meetsAlong = [&](std::size_t i) {
        const auto along = [&](std::size_t corner) { return dot(other.corner_[corner], axis_[i]); };
        const auto [nearest, furthest] = std::minmax({along(0), along(1), along(2), along(3)});
        return furthest >= origin_[i] && nearest <= origin_[i] + 1;
    };
    return hasArea_ && meetsAlong(0) && meetsAlong(1);
}

} // namespace drova
