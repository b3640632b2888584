#pragma once

#include <array>

#include "services/Layout.h"

// The numbers in which the three modes differ. Distances along a path are counted in path points.
namespace drova {

/// Between the centres of two touching balls.
constexpr int kSpacing = Layout::BALL_RADIUS;

/// A short chain on a one-path map is hurried in, so that the player is not left waiting.
struct CatchUpRules {
    int startAt; ///< With this many balls or fewer.
    int endAt;   ///< With this many or more.
    float interval;
    bool isLogged = false;
};

/// Once no more balls are due, a long chain runs backwards once and is fed for a few seconds more.
struct AutoBackRules {
    int ticks = 0; ///< None in a mode without it.
    int (*feedWindow)(int speed) = nullptr;
};

/// How a chain comes in, is fed and leaves its path.
struct ChainRules {
    int entryIndex; ///< The path index that a new ball is given.
    int startIndex; ///< The point at which it is first drawn.
    int feedIndex;  ///< A new ball enters once the rearmost has come this far.
    int dropIndex;  ///< A ball moved back to here, or beyond, is gone.
    int exitInset;  ///< From the exit hole to the path's end.
    bool exitFacesPath;
    int attractGap; ///< A shot that lands further than this from its colour pulls it in.
    bool insertionDropsAttractions = false;
    int (*rollInCount)(int pathLength);
    CatchUpRules catchUp;
    AutoBackRules autoBack;
};

/// The gun and its shots.
struct GunRules {
    int swapInset; ///< The swap area is the gun's picture less this on each side.
    bool changesBase;
    int baseDepth;
    float reloadDelay = 0;
    bool laserFlies = false;
    bool missEndsCombo;
};

/// What a cleared run is worth, and how it shows.
struct MatchRules {
    bool rearBallEndsLink;
    int firstPaidCombo; ///< Clears in a row that earn the first combo bonus.
    int (*countJumpScore)(int balls);
    int (*countCombScore)(int step);
    bool burstsOnTop;
    bool praisesClears;
};

/// The labels that carry points to the score.
struct LabelRules {
    float bonusFadeSeconds;
    int laserScoreDepth;
    int restScoreSpacing;
    float restScoreWait; ///< From the last rest-score label to the report of the win.
    bool isLogged = false;
};

/// How the field and its scenery are drawn.
struct SceneRules {
    /// The colour set of the track lines for map indexes 1 to 5.
    std::array<int, 5> lineColours{};
    bool drawsLines;
    const char* plainRing; ///< The burst of a ball that has no colour.
    int particleCapacity;
    bool sceneryBeforeCheck = false; ///< The order of the last two steps of a frame.
};

/// All that a mode's play field sets apart from the others'.
struct FieldRules {
    ChainRules chain;
    GunRules gun;
    MatchRules match;
    LabelRules labels;
    SceneRules scene;
    bool hasLimits;
};

} // namespace drova
