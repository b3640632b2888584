/*
 * Gathers, in one compile-time table, the values and small functions with which the shared
 * playfield plays as Classic.
 */
#pragma once

#include "classic/ClassicStatistics.h"
#include "playfield/FieldRules.h"

namespace drova {

// The roll-in count is nine tenths of the balls that fit in the length, cut to a whole number:
// where 12 fit, 10 roll in. The catch-up interval needs its float literal, since 1 / 120 in
// integers is 0. Designated initialisers must keep the order in which FieldRules declares its
// members.
inline constexpr FieldRules kClassicRules{
    .chain =
        {
            .entryIndex = 0,
            .startIndex = 0,
            .feedIndex = kSpacing,
            .dropIndex = 0,
            .exitInset = 10,
            .exitFacesPath = true,
            .attractGap = kSpacing + 5,
            .insertionDropsAttractions = true,
            .rollInCount = [](int length) { return static_cast<int>(length / Layout::BALL_DISTANCE * 0.9); },
            .catchUp = {.startAt = 8, .endAt = 18, .interval = 1.0f / 120},
            .autoBack = {.ticks = 160, .feedWindow = [](int) { return 5; }},
        },
    .gun = {.swapInset = 30, .changesBase = true, .baseDepth = 17, .missEndsCombo = true},
    .match =
        {
            .rearBallEndsLink = true,
            .firstPaidCombo = 3,
            .countJumpScore = ClassicStatistics::countJumpScore,
            .countCombScore = ClassicStatistics::countCombScore,
            .burstsOnTop = true,
            .praisesClears = false,
        },
    .labels = {.bonusFadeSeconds = 2.5f,
               .laserScoreDepth = 100,
               .restScoreSpacing = 40,
               .restScoreWait = 0.5f},
    .scene =
        {
            .lineColours = {2, 8, 12, 15, 4},
            .drawsLines = true,
            .plainRing = "effects/exploding_ring_two.plist",
            .particleCapacity = 160,
        },
    .hasLimits = true,
};

} // namespace drova
