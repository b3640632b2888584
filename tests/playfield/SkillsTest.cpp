/*
 * Clears runs that hold a ball with a skill and checks what the skill then does. The helper
 * clearWith lays a chain, arms a ball of the run and calls the matcher directly, so no shot is
 * needed; the tests then let field time pass and read the chain, the score, the counters and the
 * sounds. The Skill cases run once per game mode, while the arrow case and the last two laser
 * cases use a field of one fixed mode.
 */
#include "support/FieldTest.h"

namespace drova {
namespace {

struct Skill : EveryModeTest {
    /// Clears the run of a's in the chain, with the skill on its rearmost ball.
    void clearWith(BubbleSkills skill, std::string_view letters, int rearIndex = 300) {
        layChain(letters, rearIndex);
        const int index = static_cast<int>(letters.find('a'));
        giveSkill(index, skill);
        field().matcher().clearCheack(track(), index);
    }

    int advanceIn(double seconds) {
        // Holding the ball itself keeps the measurement on it even if the list of balls changes
        // during the run.
        const BallPtr watched = track().balls.front();
        const int before = watched->pathIndex;
        run(seconds);
        return watched->pathIndex - before;
    }
};
FOR_EVERY_MODE(Skill);

TEST_P(Skill, StopHoldsItsOwnChainForSixSeconds) {
    level["speed"] = 50;
    clearWith(BUBBLE_SKILL_STOP, "baaa", entryIndex());
    EXPECT_EQ(advanceIn(5.9), 0);
    EXPECT_GT(track(2).front().pathIndex, kRearIndex);
    // 5.9 + 0.3 is 6.2 seconds, so the hold has just run out.
    EXPECT_GT(advanceIn(0.3), 0);
    EXPECT_FALSE(field().skills().isStopSkill());
}

TEST_P(Skill, SlowHalvesTheSpeedForSixSeconds) {
    level["speed"] = 50;
    clearWith(BUBBLE_SKILL_SLOW, "baaa", entryIndex());
    // 60 points in 6 seconds is 10 a second; the next line finds the usual 20 again.
    EXPECT_NEAR(advanceIn(6), 60, 1);
    EXPECT_NEAR(advanceIn(1), 20, 2);
    EXPECT_TRUE(wasPlayed("prop_stop"));
}

TEST_P(Skill, BackRunsTheFrontSegmentBackTwoHundredPoints) {
    clearWith(BUBBLE_SKILL_BACK, "bcaaa");
    EXPECT_EQ(advanceIn(4), -200);
    EXPECT_EQ(track().pathStep, 1);
    EXPECT_FALSE(field().skills().isBackSkill());
    EXPECT_TRUE(wasPlayed("prop_back"));
}

TEST_P(Skill, ABombTakesTheBallsAroundTheGapAsAComboButNotALink) {
    // The blast is measured from the first ball ahead of the run: 100 points behind it and 50 ahead.
    clearWith(BUBBLE_SKILL_BOMB, "bcaaadefb");
    // The seven dots are the three a's and the c, d, e and f that the blast took.
    EXPECT_EQ(chain(), "b.......b");
    EXPECT_EQ(field().matcher().combo(), 2);
    EXPECT_EQ(field().matcher().link(), 1);
    EXPECT_TRUE(wasPlayed("bomb"));
    EXPECT_FALSE(field().skills().isBombSkill());
}

TEST_P(Skill, ABombAtTheFrontTakesNothingAndMarksTheNextClear) {
    clearWith(BUBBLE_SKILL_BOMB, "bcaaa");
    // No ball lies ahead of the run here, so the blast has nothing to be measured from.
    EXPECT_EQ(chain(), "bc");
    clearOneRun();
    EXPECT_EQ(field().getStatisticsData().linkCount, 1);
}

TEST_P(Skill, TheLaserBurnsWhatItsBeamCrossesAndLocksTheGunMeanwhile) {
    clearWith(BUBBLE_SKILL_LASER, "bcdecbaaa", kRearIndex);
    run(3);
    ASSERT_EQ(field().gun().currentBall()->type, BUBBLE_TYPE_LASER);
    const int score = field().getScore();

    // Halfway between d and e, so that the beam crosses both.
    shootUpFrom((track().ball(2).mx + track().ball(3).mx) / 2);
    EXPECT_EQ(chain(), "bc..cb");
    EXPECT_EQ(field().getScore() - score, 40);
    EXPECT_EQ(field().flight().flyingBalls().size(), byMode(0U, 0U, 1U));
    EXPECT_TRUE(isShowing(byImage("amazing.png")));

    run(0.4);
    tap({600, 500});
    EXPECT_EQ(field().getStatisticsData().shootBubbleCount, 1);
    EXPECT_FALSE(field().gun().currentBall()->isVisible());

    run(3);
    EXPECT_TRUE(field().gun().currentBall()->isVisible());
    EXPECT_FALSE(findNode(byImage("amazing.png")));
    // In Arcade the laser ball flies on and may take more, so the closed-up chain is checked in
    // the other modes.
    if (mode() != GAME_MODE_ARCADE) {
        EXPECT_EQ(chain(), "bccb");
    }
}

TEST_P(Skill, AWinDuringTheBackSkillPaysForTheWholePath) {
    level["level_score"] = 0;
    level["bubble_goals"].clear();
    startEmpty();
    layChain("", 0, 2);
    clearWith(BUBBLE_SKILL_BACK, "aaa");
    step(2);
    ASSERT_TRUE(field().isWin());
    run(0.2);

    const int spacing = byMode(40, 40, 48);
    // One label for each started spacing, on two paths: a length of 3001 at spacing 40 gives 3040
    // / 40 = 76 a path.
    EXPECT_EQ(std::ssize(findAll(byText("+100"))), 2 * ((track().length() + spacing - 1) / spacing));
}

TEST_F(PuzzleField, TheArrowSkillGivesThreeShotsThatEachTakeOneBall) {
    layChain("bcdefaaa");
    giveSkill(5, BUBBLE_SKILL_ARROW);
    field().matcher().clearCheack(track(), 5);
    step();
    const Ball* next = field().gun().nextBall();
    tap(kGunPlace);
    // The tap on the gun must not swap its balls while arrows are loaded.
    EXPECT_EQ(field().gun().nextBall(), next);

    for (const char* left : {"cdef", "def", "ef"}) {
        ASSERT_EQ(field().gun().currentBall()->type, BUBBLE_TYPE_ARROW);
        shootUpFrom(track().rear().mx - 20);
        runUntilStill();
        EXPECT_EQ(chain(), left);
    }
    EXPECT_TRUE(isColour(field().gun().currentBall()->type));
    // The run that gave the arrows counts one and the three shots one each.
    EXPECT_EQ(field().matcher().combo(), 4);
}

TEST_F(ArcadeField, TheLaserBallIsNotHeldForEverByTheBallsThatEnter) {
    level["speed"] = 10;
    startEmpty();
    const BallPtr laser = BallKind{BUBBLE_TYPE_LASER}.make(track().point(kSpacing).position);
    laser->setRadian(1);
    field().board().attach(laser, 0);
    field().flight().launch(laser);
    EXPECT_TRUE(runUntil([this] { return field().flight().flyingBalls().empty(); }, 2));
}

TEST_F(ArcadeField, TheLaserBallFliesOnAndTakesWhatItTouches) {
    layChain("bcdecb");
    shootUpFrom(track().ball(2).mx, BUBBLE_TYPE_LASER);
    // Counted after the beam, so that a later drop is the work of the flying ball.
    const int afterBeam = track().count();
    runUntilStill();
    EXPECT_LT(track().count(), afterBeam);
    EXPECT_EQ(findAll(byImage("amazing.png")).size(), 2U);

    run(2.1);
    EXPECT_FALSE(findNode(byImage("amazing.png")));
}

} // namespace
} // namespace drova
