#pragma once

#include "engine/scene/Sprite.h"
#include "model/Level.h"
#include "playfield/FieldRules.h"

namespace drova {

/// Level files give a picture's top left corner. This is its centre, in whole points.
Point centreFromTopLeft(Point corner, const Node& picture);

/// All that stands still on the field: the ground with its track lines, the bridges and tunnels that the
/// chains pass under, and the ornaments.
class Scenery {
public:
    Scenery(Node& layer, const Level& level, const SceneRules& rules)
        : layer_(layer), level_(level), rules_(rules) {}

    /// What covers a chain goes into the balls' batch, so that balls can be drawn over or under it.
    void initMap(Node& ballBatchNode);

    /// Draws the track lines, on a level whose ground is a single picture.
    void initPathOnly();

    /// The colour set that suits the ground.
    int getPathBgColorByMapIndex() const;

private:
    Node& layer_;
    const Level& level_;
    const SceneRules& rules_;
    Sprite* ground_ = nullptr; ///< Set only when the ground is a single picture.
    int mapIndex_ = 0;
};

} // namespace drova
