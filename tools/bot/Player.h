#pragma once

#include <cstdint>

#include "bot/Dice.h"
#include "bot/Sight.h"

namespace drova {
class Driver;
class GameScreen;
} // namespace drova

namespace drova::bot {

enum class Style {
    Careful, ///< Matches colours, swaps, changes base, goes for stars and plays for the goals.
    Casual,  ///< Thinks alike, but takes 30 % longer and has twice the error.
    Random,  ///< Fires in any direction.
};

/// Plays the game screen that is running, through touches alone and with a person's limits: it goes by what
/// is on the screen, needs 0.6 seconds or more for a shot, and aims with an error of about two degrees.
///
/// It pays no heed to a level's limit, so a game with a limit is the game without one, cut short.
class Player {
public:
    Player(Driver& driver, std::int64_t seed, Style style = Style::Careful)
        : driver_(driver), dice_(seed), style_(style) {}

    /// Call it before every frame.
    void act(GameScreen& screen);

    int shots() const { return shots_; }

private:
    void closeHelpPage(GameScreen& screen);
    void takeTurn(const Sight& sight);
    void fire(const Sight& sight, float degrees);
    void rest(float seconds);

    Driver& driver_;
    Dice dice_;
    Style style_;
    int framesToRest_ = 0;
    int shots_ = 0;
    bool hasPrepared_ = false; ///< It has swapped or moved, and will now fire without second thoughts.
};

} // namespace drova::bot
