/*
 * Checks balls, the animations they play and the words of praise, mostly by the name of the
 * picture a sprite shows. The fixture loads the game scene's assets first, because the factories
 * find their frames by name among them. The movement tests place a ball, push or shoot it, and
 * compare its position with numbers worked out beforehand.
 */
#include "model/Ball.h"

#include <gmock/gmock.h>

#include <numbers>

#include "model/AnimationFactory.h"
#include "model/SpriteFactory.h"
#include "model/SpriteHelper.h"
#include "services/AssetsHelper.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

// A null sprite and a sprite without a frame both give an empty name, so a test that expects no
// picture accepts either.
std::string pictureOf(const std::shared_ptr<Sprite>& sprite) {
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->name : "";
}

class Balls : public EngineTest {
protected:
    Balls() { AssetsHelper::loadGameScene(); }
};

TEST_F(Balls, ShowTheirKindAndSkillOrNothing) {
    EXPECT_EQ(pictureOf(Ball::randomBall(BUBBLE_TYPE_G, 0, 0)), "g_001.png");
    EXPECT_EQ(pictureOf(Ball::randomBall(BUBBLE_TYPE_ARROW, 0, 0)), "arrow.png");
    EXPECT_EQ(pictureOf(Ball::randomBall(BubbleTypes{40}, 0, 0)), "");
    EXPECT_EQ(pictureOf(Ball::randomSkillBall(BUBBLE_SKILL_SLOW, BUBBLE_TYPE_B, 0, 0)), "b_slow.png");
    EXPECT_EQ(pictureOf(Ball::randomSkillBall(BUBBLE_SKILL_BOMB, BUBBLE_TYPE_LASER, 0, 0)), "");

    // A skill and colour with no picture between them still make a usable ball, which keeps its
    // skill and its place.
    const BallPtr unseen = Ball::randomSkillBall(BUBBLE_SKILL_COLOR, BUBBLE_TYPE_C, 5, 6);
    EXPECT_EQ(pictureOf(unseen), "");
    EXPECT_EQ(unseen->getSkill(), BUBBLE_SKILL_COLOR);
    EXPECT_EQ(unseen->getMXY(), (Point{5, 6}));
}

TEST_F(Balls, OnePushedBackBeforeTheStartWaitsWhereItWas) {
    const BallPtr ball = Ball::randomBall(BUBBLE_TYPE_A, 0, 0);
    ball->setPathPosition({1, 1}, 10);
    // The index goes from 10 to 10 - 30 = -20. Below zero the ball is not on the path yet, so the
    // point {2, 2} is ignored; adding 20 brings it to 0, where {3, 3} is taken.
    ball->increasePathPosition({2, 2}, -30);
    EXPECT_EQ(ball->pathIndex, -20);
    EXPECT_EQ(ball->getPosition(), (Point{1, 1}));
    ball->increasePathPosition({3, 3}, 20);
    EXPECT_EQ(ball->getPosition(), (Point{3, 3}));
    EXPECT_EQ(ball->getMXY(), (Point{3, 3}));
}

TEST_F(Balls, ALongFrameCannotCarryAShotFarAndAShotStepsBackTheWayItCame) {
    const BallPtr ball = Ball::randomBall(BUBBLE_TYPE_A, 100, 100);
    // Half a turn of pi points straight up, so x stays at 100 while y grows by 75.7333. The later
    // moveBall(40) takes 5 of that back.
    ball->setRadian(std::numbers::pi_v<float> / 2);
    ball->updateShootBall(0.2f);
    EXPECT_LT(distance(ball->getPosition(), {100, 175.7333f}), 0.001);
    ball->moveBall(40);
    EXPECT_LT(distance(ball->getPosition(), {100, 170.7333f}), 0.001);
}

TEST_F(Balls, EveryAnimationFindsItsFramesInOrder) {
    using A = AnimationFactory;
    // The rotations are asked for with a delay of 0.02 and come out with 0.026, which is 1.3 times
    // as long. The die animation has 22 frames, as many as the 11 up and the 11 down of the two
    // cases after it.
    const struct {
        AnimationPtr animation;
        const char* first;
        const char* last;
        std::size_t frames;
        float delay;
        bool restores;
    } cases[] = {
        {A::createBallRotate(BUBBLE_TYPE_C, 0.02f), "c_001.png", "c_015.png", 15, 0.026f, true},
        {A::createBallReverseRotate(BUBBLE_TYPE_G, 0.02f), "g_015.png", "g_001.png", 15, 0.026f, true},
        {A::createEBubbleExplode(), "e_explode_001.png", "e_explode_005.png", 5, 0.09f, false},
        {A::createDieAnimation(), "die_001.png", "die_001.png", 22, 0.25f, true},
        {A::createDyingAnimation(), "die_001.png", "die_011.png", 11, 0.25f, false},
        {A::createDiedAnimation(), "die_011.png", "die_001.png", 11, 0.1f, false},
        {A::createLaserAnimation(), "dian_001.png", "dian_002.png", 2, 0.1f, true},
        {A::createCoinAnimation(), "star_001.png", "star_004.png", 4, 0.1f, true},
        {A::createLiveBrokenAnimation(), "live_broken_001.png", "live_broken_005.png", 5, 0.1f, false},
    };
    for (const auto& [animation, first, last, frames, delay, restores] : cases) {
        SCOPED_TRACE(testing::Message() << first << " to " << last);
        // This has to stop the test, since back() on an empty list is undefined.
        ASSERT_EQ(animation->frames.size(), frames);
        EXPECT_EQ(pictureOf(SpriteHelper::createWithAnimation(animation)), first);
        EXPECT_EQ(animation->frames.back()->name, last);
        EXPECT_FLOAT_EQ(animation->delay, delay);
        EXPECT_EQ(animation->restoreOriginalFrame, restores);
    }
    expectClean();
}

TEST_F(Balls, PraiseBeginsAtFiveButALaserAlwaysEarnsIt) {
    const std::pair<int, const char*> cases[] = {
        {4, ""},
        {5, "amazing.png"},
        {6, "cool.png"},
        {9, "good.png"},
        {10, "great.png"},
        {13, "excellent.png"},
        {14, "wonderful.png"},
        {19, "awesome.png"},
        {20, "amazing.png"},
    };
    for (const auto& [balls, word] : cases) {
        EXPECT_EQ(pictureOf(SpriteFactory::productPraiseWord(balls)), word) << balls;
    }
    // Three balls would be too few without the laser, as even four earn no word above.
    EXPECT_EQ(pictureOf(SpriteFactory::LaserPraiseWord(3)), "amazing.png");
}

} // namespace
} // namespace drova
