/*
 * Boxes both nodes afresh and reports an overlap only when the boxes' test holds in both
 * directions.
 */
#include "services/IntersectionUtil.h"

#include "services/OrientedBoundingBox.h"

namespace drova {

bool IntersectionUtil::IsNodeOverlapsToNode(const Node& a, const Node& b) {
    OrientedBoundingBox boxOfA;
    OrientedBoundingBox boxOfB;
    boxOfA.Init(a);
    boxOfB.Init(b);
    return boxOfA.IsOverlapsTo(boxOfB) && boxOfB.IsOverlapsTo(boxOfA);
}

} // namespace drova
