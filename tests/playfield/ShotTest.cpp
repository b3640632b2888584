/*
 * Checks a shot from the tap to the settled chain: whether the gun fires or swaps, where the ball
 * joins, and what it clears, pulls in or passes. The tests lay a chain, fire at a ball or straight
 * up from a given x, and call runUntilStill() before they read the result, since joining, closing
 * gaps and clearing take many frames. The gun's own rules, on reloading, moving and choosing
 * colours, are checked towards the end.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/FieldTest.h"

namespace drova {
namespace {

using testing::ElementsAre;

struct Shot : EveryModeTest {
    int shotsFired() const { return field().getStatisticsData().shootBubbleCount; }
};
FOR_EVERY_MODE(Shot);

TEST_P(Shot, JoinsOnTheNearerSideAndShovesTheBallsAhead) {
    layChain("abc");
    // Four points past the middle of b puts the new ball ahead of it, and four points short of the
    // middle puts it behind. Either way room is made by pushing forward, so the rear never moves.
    shootUpFrom(track().ball(1).mx + 4, BUBBLE_TYPE_D);
    runUntilStill();
    EXPECT_EQ(chain(), "abdc");

    shootUpFrom(track().ball(1).mx - 4, BUBBLE_TYPE_E);
    runUntilStill();
    EXPECT_EQ(chain(), "aebdc");
    EXPECT_EQ(track().rear().pathIndex, kRearIndex);
}

TEST_P(Shot, ALongShoveTakesTheNextSegmentAlongRatherThanPassingIt) {
    layChain("abc");
    track().roll(track().ball(2), 2);
    const Point justAhead = track().point(track().ball(1).pathIndex + 8).position;
    track().insertingBalls = PushPair{BallKind{}.make(justAhead), track().balls[1]};
    step();
    // The front ball c stood 24 + 26 = 50 points ahead of a. In one frame b is pushed beyond that
    // place, so it would have passed c if c had not been carried along, one spacing ahead.
    EXPECT_GT(track().gapBehind(1), 2 * kSpacing + 2);
    EXPECT_EQ(track().gapBehind(2), kSpacing);
}

TEST_P(Shot, BehindTheRearmostBallIsTuckedIn) {
    layChain("ab");
    shootUpFrom(track().rear().mx - 20, BUBBLE_TYPE_C);
    runUntilStill();
    // The new ball sits only 14 points behind the old rear, closer than a full spacing, and the
    // two balls ahead stay where they were.
    EXPECT_THAT(pathIndexes(), ElementsAre(kRearIndex - 14, kRearIndex, kRearIndex + kSpacing));
}

TEST_P(Shot, ClearsThreeOfAColourButNotTwo) {
    layChain("abc");
    shootAt(1, 'b');
    runUntilStill();
    EXPECT_EQ(chain(), "abbc");

    shootAt(1, 'b');
    runUntilStill();
    EXPECT_EQ(chain(), "a...c");
    EXPECT_TRUE(wasPlayed("comb0"));
    EXPECT_EQ(field().getStatisticsData().clearBubbleCount, 3);
}

TEST_P(Shot, AGapBetweenLikeColoursClosesAndClearsAgain) {
    // Clearing b lets the two pairs of a meet as a run of four, which leaves only d and c.
    layChain("daabbaac");
    shootAt(3, 'b');
    runUntilStill();
    EXPECT_EQ(track().count(), 2);
    EXPECT_EQ(field().getStatisticsData().bestLinkCount, 2);
    EXPECT_TRUE(wasPlayed("comb1"));
}

TEST_P(Shot, AReactionThatTakesTheRearmostBallIsALinkOnlyInArcade) {
    layChain("aabbaac");
    shootAt(2, 'b');
    // The second clear takes everything behind c, so no ball is left at the rear of the gap.
    // Outside Arcade it therefore adds no link.
    runUntilStill();
    EXPECT_EQ(chain(), "c");
    EXPECT_EQ(field().getStatisticsData().bestLinkCount, byMode(1, 1, 2));
}

TEST_P(Shot, PullsItsColourInAcrossAGapBeforeClearing) {
    layChain("ca...aab");
    shootAt(1, 'a');
    // Five balls and the shot make six, so this is the moment at which it has joined and nothing
    // is cleared yet. The pair beyond the gap must already be on its way, and all four of a then
    // go together.
    ASSERT_TRUE(runUntil([&] { return track().count() == 6; }));
    EXPECT_FALSE(track().attractedBalls.empty());
    runUntilStill();
    EXPECT_EQ(track().count(), 2);
}

TEST_P(Shot, PassesBallsThatAreUnderScenery) {
    Json::Value& tunnel = level["npc"].append({});
    tunnel["name"] = "game_enter.png";
    tunnel["beCoveredPathName"] = "path1";
    // The scenery covers indexes 70 to 200 of the first path only. The rearmost ball is still
    // outside it, and so are those of the second path, which gives them the higher order.
    tunnel["npc_down"] = 70;
    tunnel["npc_up"] = 200;
    layChain("abcde");
    layChain("ggf", kRearIndex, 2);
    shootAt(2, 'c');
    runUntilStill();

    EXPECT_EQ(chain(), "abcde");
    EXPECT_GT(track().ball(0).getZOrder(), track().ball(1).getZOrder());
    EXPECT_EQ(track().ball(0).getZOrder(), track(2).ball(1).getZOrder());
}

TEST_P(Shot, ThatClearsNothingEndsTheComboAndSoDoesAMissOutsidePuzzle) {
    clearOneRun();
    clearOneRun();
    shootUpFrom(600);
    runUntilStill();
    // In Puzzle the miss leaves the combo of two as it was. The shot further down joins the chain
    // without clearing, and that ends the combo in every mode.
    EXPECT_EQ(field().matcher().combo(), byMode(0, 2, 0));

    clearOneRun();
    shootAt(0, 'f');
    runUntilStill();
    EXPECT_EQ(field().matcher().combo(), 0);
}

TEST_P(Shot, IsRefusedUntilTheGunHasReloaded) {
    layChain("a");
    for (int frame = 0; frame < 60; ++frame) {
        tap({600, 500});
        step();
    }
    // A tenth of a second for the lock, and in Arcade another for the reload; each takes a frame to start.
    EXPECT_NEAR(shotsFired(), byMode(9, 9, 5), 1);
}

TEST_P(Shot, ATapOnTheGunSwapsItsBallsInstead) {
    layChain("abcdef");
    const Ball* next = field().gun().nextBall();
    // A tap 40 points from the gun still counts as one on the gun; outside Arcade, one at 41 is a
    // shot.
    tap(kGunPlace + Point{40, 0});
    EXPECT_EQ(field().gun().currentBall(), next);
    EXPECT_EQ(shotsFired(), 0);

    run(0.2);
    tap(kGunPlace + Point{41, 0});
    EXPECT_EQ(shotsFired(), byMode(1, 1, 0));
}

TEST_P(Shot, DuringASwapLeavesTheGunInOrder) {
    layChain("abcdef");
    tap(kGunPlace);
    // Two frames in, the balls are still changing places when the shot is asked for. The current
    // ball must still come to rest at its usual place beside the gun, and the next swap must work.
    step(2);
    tap({600, 500});
    runUntilStill();
    EXPECT_NEAR(field().gun().currentBall()->getPosition().x, kGunPlace.x + Layout::BALL_DISTANCE, 0.1);

    const Ball* next = field().gun().nextBall();
    tap(kGunPlace);
    EXPECT_EQ(field().gun().currentBall(), next);
}

TEST_P(Shot, ATapOnAnotherBaseMovesTheGunExceptInArcade) {
    Json::Value& base = level["shooter"].append({});
    // These are the top left corner. The base is 140 wide and high, so its centre, where the gun
    // moves to, is (30 + 70, 470 - 70) = (100, 400).
    base["x"] = 30;
    base["y"] = 470;
    layChain("a");
    tap({100, 400});
    EXPECT_EQ(field().gun().position(), byMode<Point>({100, 400}, {100, 400}, kGunPlace));
    EXPECT_EQ(shotsFired(), byMode(0, 0, 1));
    EXPECT_EQ(findAll(byImage("shooter_bg.png")).size(), byMode(2U, 2U, 1U));
}

TEST_P(Shot, TheGunOffersOnlyColoursOnTheBoardAndOneSkillAtATime) {
    Json::Value& odds = level["skills"].append({});
    odds["percent"] = 100;
    odds["skill_type"] = BUBBLE_SKILL_BOMB;
    layChain("bbe");
    std::set<BubbleTypes> colours;
    for (int i = 0; i < 40; ++i) {
        const BallPtr ball = field().gun().randomBall({});
        colours.insert(ball->type);
        EXPECT_EQ(ball->getSkill(), BUBBLE_SKILL_BOMB);
    }
    EXPECT_THAT(colours, ElementsAre(BUBBLE_TYPE_B, BUBBLE_TYPE_E, BUBBLE_TYPE_G));

    // One ball with a skill on the board is enough to stop the gun from offering another, even at
    // odds of 100 percent.
    giveSkill(0, BUBBLE_SKILL_STOP);
    EXPECT_EQ(field().gun().randomBall({})->getSkill(), BUBBLE_SKILL_NONE);

    // No ball on the board has this colour. After a frame the current ball has been changed for
    // one that fits, while the next ball keeps the colour until its turn.
    field().gun().loadBoth(BUBBLE_TYPE_A);
    step();
    EXPECT_TRUE(colours.contains(field().gun().currentBall()->type));
    EXPECT_EQ(field().gun().nextBall()->type, BUBBLE_TYPE_A);
}

} // namespace
} // namespace drova
