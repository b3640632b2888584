/*
 * Fixes the constants and formulas by which the shared playfield code plays Puzzle.
 * PuzzleGameLayer passes kPuzzleRules to its base constructor.
 */
#pragma once

#include "playfield/FieldRules.h"
#include "puzzle/PuzzleStatistics.h"

namespace drova {

/// A slower chain is fed for longer after its auto-back.
constexpr int puzzleFeedWindow(int speed) {
    // The bounds are inclusive: 40 gives 3, 41 gives 4, 50 gives 5 and 51 gives 6.
    return speed <= 40 ? 3 : speed <= 45 ? 4 : speed <= 50 ? 5 : 6;
}

/// In single precision, so that 20 times 0.95 comes out as 19.
constexpr int puzzleRollInCount(int pathLength) {
    // Fractions are dropped twice: the division keeps whole ball distances, and the cast cuts the
    // product, so 30 distances give 28.5 and then 28.
    return static_cast<int>(static_cast<float>(pathLength / Layout::BALL_DISTANCE) * 0.95f);
}

// Designated initialisers must keep the order in which the members are declared, and a member left
// out takes its default. The functions are named here, not called, so the playfield code supplies
// their arguments.
inline constexpr FieldRules kPuzzleRules{
    .chain =
        {
            .entryIndex = 0,
            .startIndex = 0,
            .feedIndex = kSpacing,
            .dropIndex = -1,
            .exitInset = 10,
            .exitFacesPath = true,
            .attractGap = kSpacing + 2,
            .rollInCount = puzzleRollInCount,
            .catchUp = {.startAt = 8, .endAt = 18, .interval = 1.0f / 90},
            .autoBack = {.ticks = 140, .feedWindow = puzzleFeedWindow},
        },
    .gun = {.swapInset = 30, .changesBase = true, .baseDepth = 17, .missEndsCombo = false},
    .match =
        {
            .rearBallEndsLink = true,
            .firstPaidCombo = 3,
            .countJumpScore = PuzzleStatistics::countJumpScore,
            .countCombScore = PuzzleStatistics::countCombScore,
            .burstsOnTop = true,
            .praisesClears = true,
        },
    .labels =
        {
            .bonusFadeSeconds = 2,
            .laserScoreDepth = 100,
            .restScoreSpacing = 40,
            .restScoreWait = 0.5f,
            .isLogged = true,
        },
    .scene =
        {
            .lineColours = {9, 8, 12, 15, 4},
            .drawsLines = true,
            .plainRing = "effects/exploding_ring_two.plist",
            .particleCapacity = 160,
            .sceneryBeforeCheck = true,
        },
    .hasLimits = true,
};

} // namespace drova
