#pragma once

#include "engine/scene/Node.h"

namespace drova {

/// Tells whether two nodes overlap on the screen, however they are turned: a laser beam and a ball, say.
class IntersectionUtil {
public:
    /// Touching edges count.
    static bool IsNodeOverlapsToNode(const Node& a, const Node& b);
};

} // namespace drova
