#pragma once

#include "engine/scene/Node.h"

// Decorations for the Puzzle season and level screens. Neither screen starts them at present.
namespace drova {

/// Hangs a sunbeam from the top of the screen. It sweeps slowly aside, and hands over to the next for ever.
void sunLightingCallback(Node& screen);

/// A word pops up, and fades as it rises.
void showWord(Node& word);

/// Takes a decoration away once it has played.
void spriteMoveFinished(Node& sprite);

} // namespace drova
