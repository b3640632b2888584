#pragma once

#include <tuple>
#include <vector>

#include "stress/Launch.h"

namespace drova::stress {

/// A player who does anything at all, by fits: it taps, drags, presses keys, hides the window and suffers
/// long frames, or lets the bot play on to the end of the level. Whenever a level ends or a screen changes
/// it is likely to hammer at the buttons.
class Monkey {
public:
    Monkey(Launch& game, bot::Dice& dice) : game_(game), dice_(dice) {}

    /// Opens some of the seasons and levels, and sets the switches and the Arcade run at random.
    void makeUpProgress();

    /// Stops early if it has quit the game.
    void play(int frames);

    /// Saves made-up results as the screens do, far faster than they could be played for.
    void saveResults(int count);

private:
    /// Changes whenever something that lasts only a moment begins.
    using Moment = std::tuple<const void*, bool, bool, int, bool, bool, bool, bool>;

    // Fits
    void runWild();
    void letTheBotPlay();
    void hammer();
    void jumpToAScreen();
    void findTheWayOut();

    // Single deeds
    void act();
    void tap(Point location);
    void drag();
    void hideWindow();
    void set(const std::string& key, int value);
    void chooseLevels();

    /// False when it is cut short, by a new moment or for lack of frames.
    bool wait(int frames);

    bool isOver() const;
    bool isInSideGame() const;
    Moment moment() const;
    std::vector<Node*> buttons() const;
    Point anywhere();
    Point somethingToTap();
    double frameSeconds();

    Launch& game_;
    bot::Dice& dice_;
    std::int64_t lastFrame_ = 0;
    bool isSeeingLevelThrough_ = false;
    bool isStuttering_ = false;
};

} // namespace drova::stress
