#pragma once

namespace drova {

/// The three ways to play. The numbers are stored in the settings.
enum GameModes : int {
    GAME_MODE_PUZZLE = 1,
    GAME_MODE_CLASSIC = 2,
    GAME_MODE_ARCADE = 3,
};

} // namespace drova
