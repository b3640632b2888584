#pragma once

#include <cstdint>
#include <functional>

#include "bot/Player.h"
#include "drive/Driver.h"
#include "services/GameModes.h"

// Whole levels, played by the bot:
//
//     bot::openLevel(driver, GAME_MODE_PUZZLE, 12);
//     const bot::Outcome outcome = bot::playLevel(driver, seed);
namespace drova::bot {

enum class Ending {
    Won,
    Lost,
    Unfinished, ///< The time allowed ran out, or the screen was left.
};

/// How a level that the bot played turned out.
struct Outcome {
    Ending ending = Ending::Unfinished;
    float seconds = 0; ///< From the first frame played.
    int shots = 0;
    int score = 0;
    int stars = 0;

    bool isWon() const { return ending == Ending::Won; }
};

/// How the bot plays, and for how long of the game's time at most.
struct PlayOptions {
    Style style = Style::Careful;
    double withinSeconds = 600;

    /// Called after every frame.
    std::function<void(GameLayer&)> watch;
};

/// The clock at which to launch the game that a level table's seed stands for.
constexpr std::int64_t clockFor(std::int64_t seed) {
    return DriverOptions::kDefaultClock + seed;
}

/// Makes it the mode's current level, open to the player or not, and runs the frame that shows it.
void openLevel(Driver& driver, GameModes mode, int level);

/// Plays the game screen that is running or fading in, until the level is decided: the board is cleared, or
/// the marbles begin to roll out. The result is shown and saved some seconds later. Throws std::logic_error
/// on any other screen.
Outcome playLevel(Driver& driver, std::int64_t seed, const PlayOptions& options = {});

/// Whether every marble of every chain stands no further back than the one behind it.
bool areChainsInOrder(GameLayer& field);

} // namespace drova::bot
