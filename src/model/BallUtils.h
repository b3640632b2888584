#pragma once

#include "engine/scene/Node.h"

namespace drova {

/// The hook by which a screen offers a decoration to be shaken. Decorations keep still: it does nothing.
class BallUtils {
public:
    static void shake(Node&, int /*min*/, int /*max*/) {}
};

} // namespace drova
