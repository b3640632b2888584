/*
 * Checks how saved progress, records and running totals change through GameConfig, and how Season
 * turns stars and level numbers into seasons. The Progress tests write through the setters, read
 * back through the getters, and sometimes look at the raw keys in store() to pin the stored form.
 * A recurring rule is that progress only rises: a lower level, season, score or elapsed time
 * leaves the stored value alone. The Seasons tests need no engine fixture because they call static
 * arithmetic only.
 */
#include "services/GameConfig.h"

#include <gmock/gmock.h>

#include <limits>

#include "services/Config.h"
#include "services/Season.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

using Progress = EngineTest;

TEST_F(Progress, AFreshInstallIsSilentAndHasTwoLivesAndOnlyItsFirstLevels) {
    EXPECT_FALSE(Config::isMusicOn());
    EXPECT_FALSE(Config::isSoundOn());
    EXPECT_EQ(GameConfig::getPlayLive(), 2);
    EXPECT_EQ(GameConfig::getPlatformVersion(), -1);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 1);
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(1));
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(2));
    EXPECT_FALSE(GameConfig::isUnlockClassicLevel(101));
}

TEST_F(Progress, WhatHasBeenOpenedStaysOpenAndEachModeHasItsOwn) {
    // Opening season 2 is enough to open its first level, 101, before any level maximum has been
    // set.
    GameConfig::setClassicalMaxSeason(2);
    EXPECT_TRUE(GameConfig::isUnlockClassicLevel(101));
    GameConfig::setClassicalSeasonMaxLevel(109);
    // 105 comes after 109 and season 1 after season 2, so both calls try to lower progress and
    // must change nothing.
    GameConfig::setClassicalSeasonMaxLevel(105);
    GameConfig::setClassicalMaxSeason(1);
    GameConfig::setPuzzleSeasonMaxLevel(100);
    // Level 102 is recorded, but puzzle season 2 was never opened, so an unlock needs both the
    // season and the level within it.
    GameConfig::setPuzzleSeasonMaxLevel(102);
    relaunch();

    EXPECT_TRUE(GameConfig::isUnlockClassicLevel(109));
    EXPECT_FALSE(GameConfig::isUnlockClassicLevel(110));
    EXPECT_FALSE(GameConfig::isUnlockClassicLevel(2));
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(100));
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(102)) << "its season is closed";
    // Levels are stored per season, counted from 1 within it: 109 becomes 9 under season 2, while
    // 100 is still the last level of season 1.
    EXPECT_EQ(store().getInteger("max_classical_level_2"), 9);
    EXPECT_EQ(store().getInteger("max_puzzle_level_1"), 100);
}

TEST(Seasons, AnAbsurdStoredNumberDoesNotWrapRound) {
    EXPECT_GT(Season::getBaseNumber(std::numeric_limits<int>::max()), 0);
    EXPECT_LT(Season::getSeasonId(std::numeric_limits<int>::min()), 0);
}

TEST(Seasons, OpenAtTheirThresholds) {
    // A threshold belongs to the season it opens: 49 stars give season 1 and 50 give season 2.
    // Negative stars still give season 1, and 1500 stars give no more than season 5.
    for (const auto& [stars, open] :
         {std::pair{-1, 1}, {49, 1}, {50, 2}, {100, 3}, {249, 4}, {250, 5}, {1500, 5}}) {
        EXPECT_EQ(Season::getUnlockSeason(GAME_MODE_PUZZLE, stars), open) << stars;
    }
    EXPECT_EQ(Season::getUnlockClassicSeason(GAME_MODE_CLASSIC, 99), 2);
    EXPECT_EQ(Season::getUnlockClassicSeason(GAME_MODE_CLASSIC, 300), 3);
    // Each function serves one mode and answers season 1 for the other, however many stars are
    // passed.
    EXPECT_EQ(Season::getUnlockSeason(GAME_MODE_CLASSIC, 1000), 1);
    EXPECT_EQ(Season::getUnlockClassicSeason(GAME_MODE_PUZZLE, 1000), 1);
}

TEST_F(Progress, TheBestArcadeScoreAndLevelRiseIndependently) {
    GameConfig::setArcadeBestScore(500, 3);
    // The score exceeds the largest signed 32-bit value, 2147483647, so it must not pass through
    // an int. Its lower level, 2, must not pull the best level down from 3.
    GameConfig::setArcadeBestScore(3'000'000'000, 2);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 3);
    GameConfig::setArcadeBestScore(600, 7);
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 3'000'000'000);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 7);
}

TEST_F(Progress, TheArcadeBarKeepsWholePercents) {
    // The fraction is dropped, not rounded, so 99.9 reads 99. Not-a-number has no integer value
    // and is stored as 0.
    GameConfig::setArcadeCurrentBar(99.9f);
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 99);
    GameConfig::setArcadeCurrentBar(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 0);
}

TEST_F(Progress, AGameAddsToTheTotalsAndRaisesTheBests) {
    // Bests take the larger game, 5 over 3 and 4 over 1, while totals add up: 10 + 20 shots, 30 +
    // 31 cleared, 7 + 1 and 2 + 4 for the two counts, and 60 + 5 seconds.
    GameConfig::setStatisticsData({5, 1, 10, 30, 7, 2, wallClock().now() - 60});
    GameConfig::setStatisticsData({3, 4, 20, 31, 1, 4, wallClock().now() - 5});
    EXPECT_EQ(GameConfig::getBestCombCount(), 5);
    EXPECT_EQ(GameConfig::getBestLinkCount(), 4);
    EXPECT_EQ(GameConfig::getShootBubbleCount(), 30);
    EXPECT_EQ(GameConfig::getClearBubbleCount(), 61);
    EXPECT_EQ(GameConfig::getPlayGameTime(), 65);
    EXPECT_EQ(store().getInteger("comb_count"), 8);
    EXPECT_EQ(store().getInteger("link_count"), 6);
}

TEST_F(Progress, ATotalNeverFallsNotAtItsLimitNorWhenTheClockIsSetBack) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    store().setInteger("shoot_bubble_count", kLargest - 1);
    store().setInteger("play_game_time", 100);
    // Adding 5 to one below the limit would overflow, so the total stops at the limit. A start an
    // hour ahead of the clock gives a negative duration, which adds nothing to the 100.
    GameConfig::setStatisticsData({.shootBubbleCount = 5, .startTime = wallClock().now() + 3600});
    EXPECT_EQ(GameConfig::getShootBubbleCount(), kLargest);
    EXPECT_EQ(GameConfig::getPlayGameTime(), 100);
}

} // namespace
} // namespace drova
