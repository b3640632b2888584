#pragma once

#include <array>
#include <map>

#include "playfield/screen/Panel.h"

namespace drova {

/// What Puzzle shows on its cleared panel: the best so far, the total and the time bonus, and then the stars
/// dropping into their slots one by one, with a badge after the last of them for a new best.
class ClearedPanel {
public:
    struct Result {
        unsigned storedBest;
        int timeBonus;
        unsigned total;
        std::map<int, bool> stars; ///< By number: whether it was collected.
    };

    ClearedPanel(Panel& panel, const std::array<Sprite*, 3>& slots, Label& levelLabel);

    void show(Result result);

private:
    /// The first collected star after the given one; 0 when there is none.
    int starAfter(int number) const;
    void showStar(int number);
    void starLanded(int number, Point position);
    void countTotalScore();

    Panel& panel_;
    std::array<Sprite*, 3> slots_;
    Sprite* badge_;
    Label* historyScoreCaption_;
    Label* historyScoreLabel_;
    Label* totalScoreLabel_;
    Label* timeBonusLabel_;
    std::map<int, bool> starsToShow_;
    bool newHighScore_ = false;
};

} // namespace drova
