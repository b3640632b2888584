/*
 * Checks how a chain moves along its path: rolling in, advancing, closing gaps, being pushed back,
 * and rolling out at the exit. Each test runs in every mode, and byMode() picks the figure for
 * Classic, Puzzle or Arcade, in that order. A string of letters describes a chain from the rear to
 * the front, with a dot for each empty place. Neighbouring balls are 24 points apart, which many
 * of the numbers below build on.
 */
#include <gmock/gmock.h>

#include "services/GameConfig.h"
#include "support/Allocations.h"
#include "support/FieldTest.h"

namespace drova {
namespace {

using testing::ElementsAre;

struct Chain : EveryModeTest {
    /// How far the first chain's front ball goes in this time.
    int advanceIn(double seconds) {
        const int before = track().front().pathIndex;
        run(seconds);
        return track().front().pathIndex - before;
    }

    // The tag is the number of the chain that the hole belongs to. Picture die_001 is the hole
    // shut, and die_011 is the hole open.
    std::string holePicture(int number) const {
        return imageOf(*findNode(
            [&](const Node& node) { return node.getTag() == number && imageOf(node).starts_with("die_"); }));
    }
};
FOR_EVERY_MODE(Chain);

TEST_P(Chain, RollsInToALengthThatTheFirstPathDecides) {
    // The second path is much longer, yet both chains must end up at the same indexes.
    pathWidths = {1760, 3000};
    start();
    ASSERT_EQ(track().length() / Layout::BALL_DISTANCE, 20);
    tap({100, 900});
    EXPECT_TRUE(field().flight().flyingBalls().empty());
    ASSERT_TRUE(runUntil([&] { return !field().getIsRollIn(); }));

    EXPECT_EQ(track(1).count(), byMode(18, 19, 20));
    EXPECT_EQ(pathIndexes(2), pathIndexes(1));
    EXPECT_EQ(track().rear().pathIndex, byMode(1, 1, 25)); // The driver's first tick comes at once.
    EXPECT_EQ(track().gapBehind(1), kSpacing);
    EXPECT_TRUE(wasPlayed("rolling"));
    expectClean();
}

TEST_P(Chain, AdvancesOnePointATickAndIsFedAtTheRear) {
    level["speed"] = 50;
    layChain("ab", entryIndex());
    // Speed is the milliseconds for each point, so 3000 / 50 makes 60. That leaves room behind the
    // rear for two balls of 24 points, which bring the count to 4.
    EXPECT_NEAR(advanceIn(3), 60, 1);
    EXPECT_EQ(track().count(), 4);
}

TEST_P(Chain, LeavesASegmentBeyondAGapStanding) {
    level["speed"] = 50;
    layChain("ab..cd", entryIndex());
    // The rear segment has two empty places, or 48 points, to cover at 20 points a second. It
    // arrives after 2.4 seconds and pushes the front for the remaining 0.6, which makes 12 points.
    EXPECT_EQ(advanceIn(2), 0);
    EXPECT_NEAR(advanceIn(1), 12, 1);
}

TEST_P(Chain, IsHurriedInWhenShortOnAOnePathMap) {
    pathWidths = {3000};
    level["speed"] = 50;
    startEmpty();
    layChain(std::string("abababab", byMode(8, 8, 7)), entryIndex());
    step(2);
    // The usual pace would give 10 points in half a second. The last check, 20 points in a second,
    // shows that the chain has slowed down again.
    EXPECT_NEAR(advanceIn(0.5), byMode(60, 45, 45), 2);

    ASSERT_TRUE(runUntil([&] { return !field().roller().catchUpMode(); }));
    EXPECT_EQ(track().count(), byMode(18, 18, 15));
    EXPECT_NEAR(advanceIn(1), 20, 1);
}

TEST_P(Chain, AGapClosesFivePointsAFrameAndThenRecoilsByForty) {
    layChain("ba.ac", 200);
    track().addToBallAttracted(track().balls[2]);
    step();
    // The balls were laid at 200, 224, 272 and 296, and one frame pulls the front pair back by 5.
    // It meets the others at 248, and then all four go back by 40, so the ball at 248 ends at 208.
    EXPECT_THAT(pathIndexes(), ElementsAre(200, 224, 267, 291));
    runUntilStill();
    EXPECT_THAT(pathIndexes(), ElementsAre(160, 184, 208, 232));
    EXPECT_TRUE(wasPlayed("collision"));
    EXPECT_EQ(track().pathStep, 1);
}

TEST_P(Chain, BallsPushedBackPastTheEntranceAreGone) {
    const int lastKept = byMode(1, 0, 16);
    // The rear starts one point ahead of the last index that is kept. The first push takes it to
    // that index and it stays; the second takes it past and it goes.
    layChain("ab", lastKept + 1);
    field().gaps().findNeedBackBall(track(), 2, -1);
    EXPECT_EQ(chain(), "ab");
    field().gaps().findNeedBackBall(track(), 2, -1);
    EXPECT_EQ(chain(), "b");
}

TEST_P(Chain, TheHoleOpensForANearChainAndShutsWhenItFallsBack) {
    startEmpty();
    // Eight spacings are 192 points. A front ball 191 points from the end counts as near, and one
    // at 192 does not.
    layChain("a", track().length() - 8 * kSpacing + 1);
    run(4);
    EXPECT_EQ(holePicture(1), "die_011.png");
    EXPECT_EQ(holePicture(2), "die_001.png");

    layChain("a", track().length() - 8 * kSpacing);
    run(1.1);
    EXPECT_EQ(holePicture(1), "die_001.png");
}

TEST_P(Chain, BallsThatAreShovedAgainstTheEndOfThePathKeepTheirOrder) {
    startEmpty();
    layChain("abc", track().length() - 3 * kSpacing - 4);
    // The front ball starts 28 points short of the end and the first two shoves use those up. The
    // last two press on a ball that has nowhere to go, and no gap may turn negative.
    for (const int shove : {10, 18, 20, 20}) {
        field().roller().pushBallFromPath(track(), 0, shove);
        EXPECT_GE(track().gapBehind(1), 0);
        EXPECT_GE(track().gapBehind(2), 0);
    }
}

TEST_P(Chain, ReachingTheExitRollsEveryBallOutAndLosesTheLevel) {
    GameConfig::setPlayLive(0);
    startEmpty();
    // This puts the front ball 27 points short of the end. The exit is still open at 26 and closes
    // at 25.
    layChain("ab", track().length() - 2 * kSpacing - 3);
    field().roller().pushBallFromPath(track(), 0, 1);
    EXPECT_FALSE(field().getIsExitClosed());
    field().roller().pushBallFromPath(track(), 0, 1);
    EXPECT_TRUE(field().getIsExitClosed());
    EXPECT_EQ(holePicture(2), "die_011.png");

    step(2);
    EXPECT_EQ(track(2).front().pathIndex, kRearIndex + 10);
    ASSERT_TRUE(runUntil([&] { return field().isLose(); }));
    EXPECT_TRUE(field().board().isEmpty());
}

TEST_P(Chain, AShotThatLandsAfterItsChainHasRolledOutDoesNotHoldUpTheLoss) {
    GameConfig::setPlayLive(0);
    pathWidths = {600, 3000};
    level["shooter"][0]["x"] = 480;
    start();
    ASSERT_TRUE(runUntil([&] { return !field().getIsRollIn(); }));
    layChain("a", track().exitIndex() - 1);
    shootAt(0, 'b');
    ASSERT_TRUE(runUntil([&] { return field().flight().flyingBalls().empty(); }));
    field().exits().gameLoser();
    EXPECT_TRUE(runUntil([&] { return field().isLose(); }));
}

TEST_P(Chain, ASecondPathTooShortForTheRollInLosesWithoutLeavingThePath) {
    pathWidths = {3000, 400};
    start();
    ASSERT_TRUE(runUntil([&] {
        // The condition is tried every frame, so the bound is checked all through the roll-in. An
        // empty chain is let through first, as it has no front ball.
        EXPECT_TRUE(track(2).balls.empty() || track(2).front().pathIndex < track(2).length());
        return field().getIsExitClosed();
    }));
}

TEST_P(Chain, OnlyRollingAllocatesNothing) {
    level["speed"] = 30;
    layChain("abcabcabc", entryIndex());
    layChain("defdefdef", entryIndex(), 2);
    // These frames take whatever is allocated at the start, so that only steady rolling is
    // measured.
    step(5);
    EXPECT_EQ(allocationsDuring([&] { step(30); }), 0U);
}

TEST_P(Chain, WindsDownOnceNoMoreBallsAreDue) {
    level["speed"] = 50;
    level["level_score"] = mode() == GAME_MODE_CLASSIC ? 1'000'000 : 100;
    level["bubble_goals"][0]["nums"] = 1;
    layChain("abababababab", 300);
    layChain("ggg", 300, 2);
    run(5);
    layChain("abababababab", 300);
    layChain("ggg", 300, 2);
    // Clearing the three balls meets Classic's goal of one, and the 100 points added next meet the
    // score that the other modes need.
    field().matcher().clearCheack(track(2), 0);
    field().addScore(100);

    int furthestBack = 300;
    // Held by pointer, because balls that enter later take its place as the rearmost.
    const BallPtr rear = track().balls.front();
    runUntil(
        [&] {
            furthestBack = std::min(furthestBack, rear->pathIndex);
            // Never true, so the run lasts its full 8 seconds and the lowest index of the ball is
            // caught on the way.
            return false;
        },
        8);
    EXPECT_NEAR(300 - furthestBack, byMode(160, 140, 0), 3);
    EXPECT_EQ(track().count() > 12, mode() != GAME_MODE_ARCADE);
    EXPECT_EQ(chain(2), "");

    const int count = track().count();
    run(5);
    EXPECT_EQ(track().count(), count);
    layChain("");
    EXPECT_TRUE(runUntil([&] { return field().isWin(); }, 0.1));
}

} // namespace
} // namespace drova
