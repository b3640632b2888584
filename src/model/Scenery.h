#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace drova {

/// A piece of scenery that the chain rolls under, from path point npcDown to npcUp.
struct MapNPC {
    int z = 0;
    int npcUp = 0;
    int npcDown = 0;
    int angle = 0; ///< Degrees.
    std::string beCoveredPathName;
    std::string name; ///< A frame of the ball sheet.
    Point position;   ///< Of its top left corner.
};

/// A decoration that plays no part in the game.
struct MapWidget {
    float angle = 0; ///< Degrees.
    int flipX = 0;   ///< 1 mirrors it.
    std::string name;
    Point position; ///< Of its top left corner.
};

} // namespace drova
