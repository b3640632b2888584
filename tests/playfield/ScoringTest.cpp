/*
 * Checks what clears pay and when the points count. A clear first puts its points on a flying
 * label and the score grows when that arrives, so the tests read the score at once and again after
 * settledScore() has let three seconds pass. Classic pays nothing for the runs themselves, only
 * for combos and the rest score, and it has goals of its own to count.
 */
#include "support/FieldTest.h"

namespace drova {
namespace {

struct Scoring : EveryModeTest {
    /// Long enough for any label to reach the score.
    int settledScore() {
        run(3);
        return field().getScore();
    }
};
FOR_EVERY_MODE(Scoring);

TEST_P(Scoring, ARunIsPaidByItsLengthOnceItsLabelArrives) {
    // In Puzzle the price of a ball rises with the run: 3 at 20, 4 at 40 and 5 at 60. In Arcade it
    // stays at 20.
    const std::vector<std::pair<std::string, int>> runs{
        {"baaac", byMode(0, 60, 60)}, {"baaaac", byMode(0, 160, 80)}, {"baaaaac", byMode(0, 300, 100)}};
    for (const auto& [letters, points] : runs) {
        layChain(letters);
        const int before = field().getScore();
        field().matcher().beginShot();
        // Ending the combo before each clear keeps its bonus out of the points that are compared.
        field().matcher().endCombo();
        field().matcher().clearCheack(track(), 1);
        EXPECT_EQ(field().getScore(), before);
        EXPECT_EQ(isShowing(byImage("amazing.png")), mode() != GAME_MODE_CLASSIC && letters.size() == 7);
        EXPECT_EQ(settledScore() - before, points) << letters;
    }
}

TEST_P(Scoring, EachLinkOfAReactionIsWorthMoreThanTheLast) {
    // The shot clears three of b, which brings three of a together and then three of c. The last
    // two balls, both d, meet but are too few to clear.
    layChain("dccaabbacd", 40);
    shootAt(5, 'b');
    runUntilStill();
    EXPECT_EQ(field().getStatisticsData().bestLinkCount, 3);
    EXPECT_TRUE(wasPlayed("comb2"));
    EXPECT_TRUE(isShowing(byText(byMode("Chain x3 ", "Chain x2 +200", "Link x2 +200"))));

    // Three runs of three, two links, and outside Arcade the combo that a third clear makes.
    EXPECT_EQ(settledScore(), byMode(50, 180 + 300 + 50, 180 + 300));
}

TEST_P(Scoring, ClearsInARowPayAGrowingComboBonus) {
    for (int clear = 0; clear < 5; ++clear) {
        clearOneRun();
    }
    EXPECT_TRUE(isShowing(byText(byMode("Combos x5", "Hit x3 +150", "Combo x2 +60"))));
    EXPECT_EQ(field().getStatisticsData().bestCombCount, byMode(3, 3, 2));
    // From the third clear on, Classic and Puzzle add 50, 100 and 150, or 300 in all. Arcade
    // starts at the fourth, with 30 and 60. The five runs themselves pay 60 each outside Classic.
    EXPECT_EQ(settledScore(), byMode(300, 300 + 300, 300 + 90));
}

TEST_P(Scoring, PointsStillFlyingCanBeCreditedEarlyAndOnlyOnce) {
    clearOneRun();
    field().labels().creditFlyingScores();
    EXPECT_EQ(field().getScore(), byMode(0, 60, 60));
    EXPECT_EQ(settledScore(), byMode(0, 60, 60));
}

TEST_P(Scoring, TheRestScorePaysForThePathBeyondTheLastClear) {
    startEmpty();
    track().freeFrom(track().length() - 200);
    field().showRestScore();
    // The free stretch of 200 points gives one label for every 40.
    EXPECT_EQ(findAll(byText("+100")).size(), 5U);

    int frames = 0;
    ASSERT_TRUE(runUntil([&] { return ++frames, wasPlayed("win"); }));
    EXPECT_NEAR(frames, byMode(60, 60, 90), 3);
    run(0.5);
    EXPECT_EQ(field().getScore(), 500);
}

TEST_F(ClassicField, GoalsCountColoursWholeReactionsAndTheBestCombo) {
    level["bubble_goals"][0]["type"] = BUBBLE_TYPE_A;
    level["bubble_goals"][0]["nums"] = 7;
    level["chain_goals"][0]["type"] = 2;
    level["chain_goals"][0]["nums"] = 1;
    level["comb_goal"] = 2;

    layChain("daabbaac");
    shootAt(3, 'b');
    runUntilStill();
    clearOneRun();
    // The reaction clears four of this colour and the single run three more. That makes three
    // clears and a combo of 1, so the goal of 2 holds production open until the fourth.
    EXPECT_EQ(field().getPlayInfo().getPlayBubbles()[0].getNums(), 7);
    EXPECT_EQ(field().getPlayInfo().getPlayChains()[1].getNums(), 1);
    EXPECT_FALSE(field().isProductionStopped());

    clearOneRun();
    EXPECT_TRUE(field().isProductionStopped());
}

TEST_F(ClassicField, ALandingShotCancelsAPullOnEitherPath) {
    layChain("ab");
    // Twenty empty places are too many to close before the shot lands, so a gap that remains shows
    // that the pull was dropped.
    layChain("g....................g", kRearIndex, 2);
    track(2).addToBallAttracted(track(2).balls[1]);
    shootAt(0, 'c');
    runUntilStill();
    EXPECT_GT(track(2).gapBehind(1), kSpacing);
}

} // namespace
} // namespace drova
