#pragma once

#include "engine/scene/Node.h"

namespace drova {

/// The hit test for tiles that are plain sprites.
class BTouchHelper {
public:
    /// The point is in the coordinates of the sprite's parent. Scale, turn and anchor are ignored.
    static bool isTouch(const Node& sprite, Point point) {
        return Rect::around(sprite.getPosition(), sprite.getContentSize()).contains(point);
    }
};

} // namespace drova
