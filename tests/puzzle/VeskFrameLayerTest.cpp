/*
 * Checks the figures on the Puzzle HUD: its labels, the score bar and the counting number. The
 * tests change the level or the score and read the result from the labels or through the bridge, a
 * shared object that outlives the screen it reports to.
 */
#include "puzzle/PuzzleTest.h"

namespace drova {
namespace {

using PuzzleHud = PuzzleTest;

TEST_F(PuzzleHud, WhatIsLeftOfALimitStandsInPlaceOfTheLevelsName) {
    const struct {
        int seconds;
        int shots;
        std::vector<std::string> texts;
    } cases[] = {
        {0, 0, {"Level 7", "0"}},
        {60, 0, {"Time: 60", "0"}},
        {0, 20, {"Shoots: 20", "0"}},
        {60, 20, {"Level 7", "Shoots: 20", "Time: 60", "0"}},
    };
    // The label counts within a season of 100 levels, so 207 reads as Level 7.
    level["id"] = 207;
    for (const auto& [seconds, shots, texts] : cases) {
        level["max_time"] = seconds;
        level["max_shoots"] = shots;
        start();
        std::vector<std::string> found;
        for (const Node* label : findAllIn(*findNode<VeskFrameLayer>(), shown(byClass("Label")))) {
            found.push_back(textOf(*label));
        }
        EXPECT_EQ(found, texts);
    }
}

TEST_F(PuzzleHud, TheBarFollowsTheScoreAtOnceAndTheNumberCountsUp) {
    start();
    field().addScore(kTarget / 2);
    EXPECT_EQ(puzzle().bridge().getBarPercentage(), 50);
    run(0.25);
    // About halfway to 5000 after a quarter of a second, with 500 points of leeway.
    EXPECT_NEAR(std::stoi(hudScore()), kTarget / 4, kTarget / 20);
    run(0.35);
    EXPECT_EQ(hudScore(), "5000");

    field().addScore(kTarget);
    EXPECT_EQ(puzzle().bridge().getBarPercentage(), 100);
}

// With a target of zero there is no ratio to compute, so the bar has to count as full.
TEST_F(PuzzleHud, ATargetOfNothingShowsAFullBar) {
    level["level_score"] = 0;
    start();
    EXPECT_EQ(puzzle().bridge().getBarPercentage(), 100);
    field().addScore(0);
    EXPECT_EQ(puzzle().bridge().getBarPercentage(), 100);
}

TEST_F(PuzzleHud, TheSharedBridgeDropsReportsOnceItsScreenHasGone) {
    start();
    field().addScore(kTarget / 2);
    const PuzzleSceneBridge& bridge = PuzzleSceneBridge::sharedInstance();
    EXPECT_EQ(bridge.getBarPercentage(), 50);

    open("menu");
    step();
    // With the screen gone, these calls must neither fail nor leave a value behind.
    bridge.updateFrameLayer(1, 2);
    bridge.levelCleared();
    EXPECT_EQ(bridge.getBarPercentage(), 0);
    EXPECT_EQ(bridge.getLbScore(), nullptr);
}

} // namespace
} // namespace drova
