/*
 * Gathers the values and scoring functions that make the shared playfield behave as Arcade;
 * ArcadeGameLayer hands them to GameLayer.
 */
#pragma once

#include "arcade/ArcadeStatistics.h"
#include "playfield/FieldRules.h"

namespace drova {

// Some entries are also read by ArcadeGameLayer: entryIndex limits how many saved balls are
// restored to a track, and from feedIndex onwards the laser waits a frame for a ball it takes.
// rollInCount divides whole numbers, so a part of a ball's distance is dropped; a restored session
// puts its own count in its place.
inline constexpr FieldRules kArcadeRules{
    .chain =
        {
            .entryIndex = kSpacing,
            .startIndex = 16,
            .feedIndex = 2 * kSpacing,
            .dropIndex = 15,
            .exitInset = 1,
            .exitFacesPath = false,
            .attractGap = kSpacing + 5,
            .rollInCount = [](int length) { return length / Layout::BALL_DISTANCE; },
            .catchUp = {.startAt = 7, .endAt = 15, .interval = 1.0f / 90, .isLogged = true},
        },
    .gun =
        {
            .swapInset = 0,
            .changesBase = false,
            .baseDepth = 15,
            .reloadDelay = 0.1f,
            .laserFlies = true,
            .missEndsCombo = true,
        },
    .match =
        {
            .rearBallEndsLink = false,
            .firstPaidCombo = 4,
            .countJumpScore = ArcadeStatistics::countJumpScore,
            .countCombScore = ArcadeStatistics::countCombScore,
            .burstsOnTop = false,
            .praisesClears = true,
        },
    .labels = {.bonusFadeSeconds = 2,
               .laserScoreDepth = 25,
               .restScoreSpacing = 2 * kSpacing,
               .restScoreWait = 1},
    .scene = {.drawsLines = false, .plainRing = "effects/spark.plist", .particleCapacity = 100},
    .hasLimits = false,
};

} // namespace drova
