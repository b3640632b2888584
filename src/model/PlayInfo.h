#pragma once

#include <vector>

#include "model/TypeNums.h"

namespace drova {

/// The counters of one Classic or Puzzle game, against which its goals and limits are measured.
class PlayInfo {
public:
    static constexpr int kLongestLink = 4;

    PlayInfo() { init(); }

    /// Sets out a count of 0 for each length of link and each colour.
    void init();

    int getPlayTime() const { return playTime_; }
    void setPlayTime(int seconds) { playTime_ = seconds; }
    int getPlayShoots() const { return playShoots_; }
    void setPlayShoots(int shots) { playShoots_ = shots; }

    /// The best combo so far.
    int getPlayComb() const { return playComb_; }
    void setPlayComb(int combo) { playComb_ = combo; }

    /// Reactions by their number of links; that of n links is at n - 1.
    std::vector<TypeNums>& getPlayChains() { return playChains_; }
    const std::vector<TypeNums>& getPlayChains() const { return playChains_; }

    /// Cleared balls by colour; that of colour n is at n - 1.
    std::vector<TypeNums>& getPlayBubbles() { return playBubbles_; }
    const std::vector<TypeNums>& getPlayBubbles() const { return playBubbles_; }

private:
    int playTime_ = 0;
    int playShoots_ = 0;
    int playComb_ = 0;
    std::vector<TypeNums> playChains_;
    std::vector<TypeNums> playBubbles_;
};

} // namespace drova
