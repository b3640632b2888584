/*
 * Checks how level results and arcade runs are merged, ordered, totalled and kept as JSON text in
 * the store. Results go in through save() on the two shared managers; tests then read the
 * managers, often after relaunch(), or the raw text behind them. Some tests plant text through
 * GameConfig or a second Store, to show how a manager deals with lists it did not write itself. In
 * each result the stars come before the score.
 */
#include "services/AchivementManager.h"

#include <gmock/gmock.h>

#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Records : public EngineTest {
protected:
    static AchivementManager& levels() { return AchivementManager::sharedAchivementManager(); }
    static ArcadeAchivementManager& arcade() {
        return ArcadeAchivementManager::sharedArcadeAchivementManager();
    }
};

TEST_F(Records, WhatAnotherGameOnTheFolderHasSavedIsBuiltOn) {
    levels().save(GAME_MODE_PUZZLE, 1, {1, 10});
    arcade().save({1, 10});
    // A second store on the same file stands for another running game; its flush() makes the
    // changes visible before the first game saves again.
    Store other(dataFolder() / "settings.db");
    other.setString("achivement_puzzle", R"([{"id":1,"score":10,"stars":1},{"id":2,"score":20,"stars":2}])");
    other.setString("achivement_arcade", R"([{"level":9,"score":900},{"level":1,"score":10}])");
    other.setInteger("max_puzzle_level_1", 9);
    other.setInteger("play_level_times", 5);
    other.flush();

    levels().save(GAME_MODE_PUZZLE, 3, {3, 30});
    arcade().save({2, 20});
    GameConfig::countGameStarted();
    // 4 is below the 9 saved by the other game, so nothing is written, and the other store must
    // still be able to flush afterwards.
    GameConfig::setPuzzleSeasonMaxLevel(4);
    other.setInteger("is_not_held_off", 1); // The last call had nothing to write.
    other.flush();
    expectClean();

    relaunch();
    // 10 + 20 + 30: the level 2 result from the other game survives this game's save of level 3.
    // The play count likewise goes from the other game's 5 to 6.
    EXPECT_EQ(levels().getAllScore(GAME_MODE_PUZZLE), 60u);
    EXPECT_THAT(arcade().getRecords(),
                ElementsAre(ArcadeRecord{9, 900}, ArcadeRecord{2, 20}, ArcadeRecord{1, 10}));
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(1), 9);
    EXPECT_EQ(GameConfig::getPlayLevelTimes(), 6);
}

TEST_F(Records, PuzzleKeepsTheHigherScoreAndClassicTheLower) {
    for (const GameModes mode : {GAME_MODE_PUZZLE, GAME_MODE_CLASSIC, GAME_MODE_ARCADE}) {
        // Stars and score are judged separately. Classic ends with the 75 of the last result but
        // the 3 stars of the second, while arcade has no level results and reads 0.
        levels().save(mode, 7, {2, 90});
        levels().save(mode, 7, {3, 120});
        levels().save(mode, 7, {1, 75});
        levels().save(mode, 2, {0, 0});
    }
    relaunch();
    // Entries are ordered by id, not by time of saving, and a result of no stars and no score is
    // still recorded.
    EXPECT_EQ(store().getString("achivement_puzzle"),
              R"([{"id":2,"score":0,"stars":0},{"id":7,"score":120,"stars":3}])"
              "\n");
    EXPECT_EQ(levels().getScore(GAME_MODE_PUZZLE, 7), 120u);
    EXPECT_EQ(levels().getScore(GAME_MODE_CLASSIC, 7), 75u);
    EXPECT_EQ(levels().getStar(GAME_MODE_CLASSIC, 7), 3);
    EXPECT_EQ(levels().getStar(GAME_MODE_ARCADE, 7), 0);
    expectClean();
}

TEST_F(Records, AResultThatImprovesNothingWritesNothing) {
    levels().save(GAME_MODE_PUZZLE, 1, {2, 5000});
    // This text is a marker: a save that rewrote the list would replace it.
    GameConfig::setPuzzleAchivement("untouched");
    levels().save(GAME_MODE_PUZZLE, 1, {2, 100});
    EXPECT_EQ(GameConfig::getPuzzleAchivement(), "untouched");
}

TEST_F(Records, TotalsCountBySeasonAndByMode) {
    levels().save(GAME_MODE_PUZZLE, 100, {1, 10});
    levels().save(GAME_MODE_PUZZLE, 101, {2, 20});
    levels().save(GAME_MODE_PUZZLE, 200, {3, 40});
    // Level 100 closes season 1, so season 2 holds only 101 and 200, with 2 + 3 stars.
    EXPECT_EQ(levels().getSeasonStar(GAME_MODE_PUZZLE, 2), 5);
    EXPECT_EQ(levels().getAllStar(GAME_MODE_PUZZLE), 6);
    EXPECT_EQ(levels().getAllScore(GAME_MODE_PUZZLE), 70u);

    GameConfig::setClassicalSeasonMaxLevel(20);
    GameConfig::setClassicalSeasonMaxLevel(203);
    // Each season counts its own levels: 20 in season 1 and, for level 203, 3 in season 3.
    EXPECT_EQ(levels().getAllClassicUnlockLevel(), 23);
}

TEST_F(Records, ADamagedListKeepsWhatCanBeRead) {
    // The stray 4 is skipped, the repeated id 5 counts once with 20, and the oversized star number
    // reads 0 while its score of 30 is kept. That gives 20 + 30 points and 2 + 0 stars, with a
    // single error for the whole list.
    GameConfig::setPuzzleAchivement(R"([{"id":5,"score":10,"stars":1}, 4, {"id":5,"score":20,"stars":2},
                                        {"id":6,"score":30,"stars":2147483647}])");
    EXPECT_EQ(levels().getAllScore(GAME_MODE_PUZZLE), 50u);
    EXPECT_EQ(levels().getAllStar(GAME_MODE_PUZZLE), 2);
    EXPECT_THAT(events().errors, ElementsAre(HasSubstr("achivement_puzzle")));
}

TEST_F(Records, TheFirstArcadeRunHeadsAListOfTwenty) {
    arcade().save({4, 0});
    relaunch();
    // The first run is followed by nineteen filler entries of level 1 and score 0, and stands
    // ahead of them although its score is equal.
    std::vector<ArcadeRecord> expected(20, {1, 0});
    expected.front() = {4, 0};
    EXPECT_EQ(arcade().getRecords(), expected);
}

TEST_F(Records, AnArcadeRunGoesAboveItsEqualAndNeverBelowTheLast) {
    GameConfig::setArcadeAchivement(R"([{"level":9,"score":900},{"level":5,"score":500}])");
    // 100 is below the last score, so the run is dropped even though the list has only two
    // entries. 500 equals the last score, so that run goes in just above it.
    arcade().save({1, 100});
    arcade().save({6, 500});
    EXPECT_EQ(arcade().getRecords(), (std::vector<ArcadeRecord>{{9, 900}, {6, 500}, {5, 500}}));
}

TEST_F(Records, AnUnreadableArcadeListStartsAgainFromTheNextRun) {
    GameConfig::setArcadeAchivement("[{");
    // The new list holds this run alone, without filler entries. Its score is too large for a
    // signed 32-bit integer.
    arcade().save({2, 4'000'000'000});
    EXPECT_THAT(events().errors, ElementsAre(HasSubstr("achivement_arcade")));
    relaunch();
    EXPECT_THAT(arcade().getRecords(), ElementsAre(ArcadeRecord{2, 4'000'000'000}));
}

} // namespace
} // namespace drova
