/*
 * Checks actions by running them on nodes of the stage and stepping frames of chosen lengths. The
 * rule behind most of the numbers is that an action's first frame takes no time, so an action that
 * lasts n frames ends on frame n + 1. Positions and looks are read from the node itself, and the
 * order of calls from the letters that note adds to trace.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Link.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "support/Pictures.h"

namespace drova {
namespace {

class Actions : public SheetTest<Drawing::Off> {
protected:
    ActionPtr note(char letter) {
        return call([this, letter] { trace += letter; });
    }

    /// The first letter of what the sprite shows after each of so many frames.
    std::string framesShown(int frames) {
        std::string letters;
        for (int i = 0; i < frames; ++i) {
            step();
            letters += sprite.getSpriteFrame()->name[0];
        }
        return letters;
    }

    Sprite& sprite = stage().addChild(Sprite::fromFrame("white"));
    std::string trace;
};

TEST_F(Actions, MovesStandAtTheirStartThenHalfwayThenTheirEnd) {
    struct Case {
        ActionPtr action;
        Point halfway;
        Point end;
    };
    // Each case starts at 10 10. The jump is at its full height of 30 halfway. The curve's middle
    // is (start + 3 * first + 3 * second + end) / 8, so x is 400 / 8 = 50 and y is 560 / 8 = 70.
    // easeIn with 3 gives 0.5 cubed, 10 of 80; the sine of 45 degrees gives 70.71 of 100. The
    // repeat has done 2.5 of 5 moves. The eased sequence is a quarter through its 2 s, halfway
    // along its first move.
    Case cases[] = {
        {moveTo(2, {30, 50}), {20, 30}, {30, 50}},
        {moveBy(2, {20, -10}), {20, 5}, {30, 0}},
        {jumpBy(2, {20, 0}, 30, 1), {20, 40}, {30, 10}},
        {bezierTo(2, {10, 90}, {90, 90}, {90, 10}), {50, 70}, {90, 10}},
        {easeIn(moveBy(2, {80, 0}), 3), {20, 10}, {90, 10}},
        {easeSineOut(moveBy(2, {100, 0})), {80.71f, 10}, {110, 10}},
        {repeat(moveBy(0.4f, {4, 0}), 5), {20, 10}, {30, 10}},
        {easeIn(sequence(moveBy(1, {10, 0}), moveBy(1, {0, 10})), 2), {15, 10}, {20, 20}},
    };
    for (auto& [action, halfway, end] : cases) {
        sprite.setPosition({10, 10});
        sprite.runAction(std::move(action));
        for (const Point expected : {Point{10, 10}, halfway, end}) {
            // Asked before each of the three frames, so an action that ends a frame early fails.
            EXPECT_TRUE(sprite.hasRunningActions());
            step(1, 1);
            EXPECT_THAT(sprite.getPosition(), IsAt(expected));
        }
        EXPECT_FALSE(sprite.hasRunningActions());
    }
}

TEST_F(Actions, LooksChangeFromWhatTheyAreNow) {
    auto& bar = stage().addChild(ProgressTimer::create("red", ProgressTimer::Type::Bar));
    bar.runAction(progressFromTo(2, 20, 140));
    bar.runAction(pulse(1, 3));
    sprite.setOpacity(55);
    sprite.setScale(2);
    sprite.runAction(fadeIn(2));
    sprite.runAction(scaleBy(2, 3));
    sprite.runAction(rotateBy(2, 90));

    // One second has counted: the opacity is halfway from 55 to 255, the scale halfway from 2 to
    // 6, and the pulse at its peak.
    step(2, 1);
    EXPECT_EQ(std::tuple(sprite.getOpacity(), sprite.getScale(), sprite.getRotation()),
              std::tuple(155, 4, 45));
    EXPECT_EQ(std::tuple(bar.getPercentage(), bar.getScale()), std::tuple(80, 3));
    step(1, 1);
    EXPECT_EQ(std::tuple(sprite.getOpacity(), sprite.getScale(), sprite.getRotation()),
              std::tuple(255, 6, 90));
    // The progress runs to 140, but the bar stops at 100.
    EXPECT_EQ(std::tuple(bar.getPercentage(), bar.getScale()), std::tuple(100, 1));
}

TEST_F(Actions, RelativeMovesAddUp) {
    sprite.runAction(moveBy(0.5f, {10, 0}));
    // The two moves overlap, so each has to add its own share to the current position; otherwise
    // one would overwrite the other.
    sprite.runAction(moveBy(1, {5, 20}));
    run(2);
    EXPECT_THAT(sprite.getPosition(), IsAt(Point{15, 20}));
}

TEST_F(Actions, EveryInstantStepRunsOnceWhateverTheFrameLength) {
    for (const double frame : {0.001, 1.0 / 60, 10.0}) {
        trace.clear();
        sprite.runAction(sequence(note('a'), delay(0), delay(0.1f), note('b'),
                                  repeat(sequence(note('c'), delay(0.1f)), 3), repeat(note('d'), 2),
                                  repeat(note('x'), 0), note('e')));
        // 500 frames of 0.001 s make 0.5 s, enough for the 0.4 s of delays. A single frame of 10 s
        // has to go through all the remaining steps without skipping or doubling one.
        step(500, frame);
        EXPECT_EQ(trace, "abcccdde") << frame;
    }
}

TEST_F(Actions, ADelayEndsOnItsFrameAndWhatACallStartsWaitsForTheNext) {
    sprite.runAction(sequence(delay(0.1f), delay(0.6f), call([&] { sprite.runAction(note('a')); })));
    // 0.7 s is 42 frames, plus one for the start. The call runs on frame 43, and the action that
    // it starts runs on frame 44.
    step(43);
    EXPECT_EQ(trace, "");
    step();
    EXPECT_EQ(trace, "a");
}

TEST_F(Actions, StoppingFromWithinDropsTheStepsToCome) {
    constexpr int kTag = 7;
    sprite.runAction(sequence(delay(5), note('k')));
    sprite.runAction(
        repeatForever(sequence(delay(0.1f), sequence(call([&] { sprite.stopActionByTag(kTag); }), note('x')),
                               note('y'))),
        kTag);
    // The first frame of 10 s that counts gets past the delay; the stop must then drop x, y and
    // all later rounds, but not the untagged k.
    step(3, 10);
    EXPECT_EQ(trace, "k");
}

TEST_F(Actions, ANodeThatRemovesItselfLivesUntilTheFrameEnds) {
    const Link<Sprite> link(sprite);
    sprite.runAction(sequence(removeSelf(), note('x')));
    // Runs after the sprite's action in the same frame, so it finds the sprite off the stage but
    // not yet destroyed.
    stage().runAction(call([&] { trace += link && !link->isOnStage() ? "alive" : "gone"; }));
    step();
    EXPECT_EQ(trace, "alive");
    EXPECT_FALSE(link);
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsDelayAndMayRestoreTheFirstPicture) {
    sprite.runAction(animate(redGreenBlue(2.0f / 60, true)));
    EXPECT_EQ(framesShown(8), "rrggbbww");
    sprite.runAction(animate(redGreenBlue(2.0f / 60)));
    EXPECT_EQ(framesShown(8), "rrggbbbb");

    sprite.runAction(repeatForever(animate(redGreenBlue(0.05f))));
    // Three pictures of 3 frames each make 9, so after 5000 rounds the next frame is the first red
    // one again. A drift of one frame would shift the letters.
    step(9 * 5000);
    EXPECT_EQ(framesShown(10), "rrrgggbbbr");
}

TEST_F(Actions, AMissingAnimationIsReportedAndHangsNothing) {
    // An animation without pictures takes no time, and repeating it forever must not keep the
    // frame from ending.
    sprite.runAction(repeatForever(animate(animationCache().get("absent"))));
    EXPECT_EQ(framesShown(2), "ww");
    EXPECT_THAT(events().missing, testing::ElementsAre("absent"));
}

} // namespace
} // namespace drova
