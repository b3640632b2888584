#pragma once

#include <functional>

#include "engine/scene/Node.h"

// What the player sees when the number of lives changes. Icons are counted from 0.
namespace drova {

/// A life comes flying in from an upper corner, on fire, and settles in its place.
void liveAddAction(Node& screen, int icon);

/// A life leaves its place for the middle of the screen, and shatters there.
void liveSubAction(Node& screen, int icon, std::function<void()> whenShattered);

} // namespace drova
