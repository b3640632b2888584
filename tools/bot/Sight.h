#pragma once

#include <bitset>
#include <vector>

#include "engine/core/Geometry.h"
#include "model/BubbleTypes.h"

namespace drova {
class GameLayer;
}

namespace drova::bot {

/// One place in a chain. A marble that is under scenery or off the screen has no colour.
struct Marble {
    BubbleTypes colour = BUBBLE_TYPE_NONE;
    bool hasSkill = false;
    Point place;        ///< Where it will be when a shot fired now arrives.
    Point heading;      ///< Along its groove, towards the exit.
    float progress = 0; ///< From 0 at the entrance to 1 at the exit.

    bool isSeen() const { return colour != BUBBLE_TYPE_NONE; }
};

/// From the rear to the front.
using Chain = std::vector<Marble>;

/// The goals that the HUD still shows as missing.
struct Wants {
    std::bitset<kColourCount + 1> colours;
    std::bitset<8> links; ///< By length.
    bool combo = false;
};

/// What a person sees of a play field at one glance. It is all that the bot decides by.
struct Sight {
    std::vector<Chain> chains;
    BubbleTypes current = BUBBLE_TYPE_NONE; ///< None while the gun cannot fire.
    BubbleTypes next = BUBBLE_TYPE_NONE;
    Point gun;
    std::vector<Point> bases; ///< The one that the gun stands on comes first.
    std::vector<Rect> stars;
    Wants wants;
    bool isFeedOver = false;   ///< The level bar is full, or the goals are met.
    bool isGapClosing = false; ///< Like colours are pulling together.
};

Sight look(GameLayer& field);

} // namespace drova::bot
