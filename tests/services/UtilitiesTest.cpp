/*
 * Checks small helpers for text, random numbers, counting labels, box overlap and touch. The text
 * tests run without the engine; the rest use the EngineTest fixture. box() and overlap() serve the
 * geometry tests: one builds a node centred on a point, the other compares two nodes in both
 * orders.
 */
#include "services/U.h"

#include <gmock/gmock.h>

#include <set>

#include "services/AssetsHelper.h"
#include "services/BLabelGrowTo.h"
#include "services/BTouchHelper.h"
#include "services/GameUtils.h"
#include "services/IntersectionUtil.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TextUtilities, SplittingKeepsEveryEmptyPieceButTheLast) {
    EXPECT_THAT(U::split(",a,,b,", ","), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(U::split("a::b:c", "::"), ElementsAre("a", "b:c"));
    // An empty separator returns the text whole, and empty text gives no pieces at all.
    EXPECT_THAT(U::split("ab", ""), ElementsAre("ab"));
    EXPECT_THAT(U::split("", ","), IsEmpty());
}

TEST(TextUtilities, APieceIsCutAtTheEndOfItsText) {
    // The numbers are a start and an end, not a length: the 3 stands at index 12 and the piece
    // stops before 13. An end past the text is clipped, and a start past it gives an empty piece.
    EXPECT_EQ(U::subString("backgrounds/3_sundial", 12, 13), "3");
    EXPECT_EQ(U::subString("backgrounds/3", 12, 20), "3");
    EXPECT_EQ(U::subString("short", 12, 13), "");
}

using Utilities = EngineTest;

TEST_F(Utilities, TheDiceReachBothEndsAndNoFurther) {
    GameUtils::init();
    std::set<int> seen;
    // With four even outcomes, the chance that 200 rolls miss one is negligible.
    for (int roll = 0; roll < 200; ++roll) {
        seen.insert(GameUtils::random(-1, 2));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

TEST_F(Utilities, ALabelCountsFromWhatItShowsAndEndsOnItsTarget) {
    // Counting from 300 to 100 at 0.999 gives 100.2, shown as 101, so the target does not appear
    // early. Text without a number counts from 0. 16777217 is the first whole number a float
    // cannot hold, and the last row spans more than an int can.
    const struct {
        const char* shown;
        int target;
        float progress;
        const char* expected;
    } cases[] = {
        {"120", 200, 0.5f, "160"},        {"300", 100, 0.999f, "101"},
        {" 10 s", 20, 0, "10"},           {"none", 50, 0.5f, "25"},
        {"0", 16'777'217, 1, "16777217"}, {"-2000000000", 2'147'483'647, 1, "2147483647"},
    };
    for (const auto& [shown, target, progress, expected] : cases) {
        const auto label = Label::withBitmapFont(AssetsHelper::FONT_DEFAULT, shown);
        const ActionPtr count = brackle2d::BLabelGrowTo::actionWithDuration(0.5f, target);
        count->startWithTarget(*label);
        count->update(progress);
        EXPECT_EQ(label->getString(), expected) << shown;
    }
}

std::shared_ptr<Node> box(Point centre, Size size, float degrees = 0) {
    auto node = std::make_shared<Node>();
    node->setAnchorPoint({0.5f, 0.5f});
    node->setContentSize(size);
    node->setPosition(centre);
    node->setRotation(degrees);
    return node;
}

bool overlap(const Node& a, const Node& b) {
    const bool result = IntersectionUtil::IsNodeOverlapsToNode(a, b);
    // The order of the arguments must not matter, so every use of this helper checks both.
    EXPECT_EQ(IntersectionUtil::IsNodeOverlapsToNode(b, a), result);
    return result;
}

TEST_F(Utilities, BoxesThatShareAnEdgeOverlap) {
    // Centres 10 apart make the edges meet, and 11 leaves a gap of 1. Trying every x exposes
    // rounding that would break contact at some positions only.
    for (int x = 0; x < 640; ++x) {
        ASSERT_TRUE(overlap(*box(at(x, 0), {10, 10}), *box(at(x + 10, 0), {10, 10}))) << x;
        ASSERT_FALSE(overlap(*box(at(x, 0), {10, 10}), *box(at(x + 11, 0), {10, 10}))) << x;
    }
    EXPECT_FALSE(overlap(*box({0, 0}, {10, 10}), *box({0, 0}, {0, 0})));
}

TEST_F(Utilities, ASlantedBeamHitsOnlyWhatLiesAlongIt) {
    Node gun;
    gun.setPosition({100, 100});
    gun.setRotation(45);
    // The beam starts at the gun and runs 400 up and to the right, ending near (383, 383).
    const Node& beam = gun.addChild(box({0, 200}, {4, 400}));
    EXPECT_TRUE(overlap(beam, *box({300, 300}, {48, 48})));
    // This box lies within the beam's upright bounding box but 42 from its line, beyond the 36 at
    // which they would touch, so only a test that respects rotation misses it. The next box is
    // behind the gun.
    EXPECT_FALSE(overlap(beam, *box({330, 270}, {48, 48})));
    EXPECT_FALSE(overlap(beam, *box({60, 60}, {48, 48})));
}

TEST_F(Utilities, ATileIsTouchedUpToItsUnscaledEdges) {
    const auto tile = box({100, 800}, {110, 110});
    tile->setScale(2);
    // Half of 110 is 55, so the tile spans 45 to 155 and 745 to 855 with the edges included; the
    // scale of 2 does not widen it.
    EXPECT_TRUE(BTouchHelper::isTouch(*tile, {45, 745}));
    EXPECT_TRUE(BTouchHelper::isTouch(*tile, {155, 855}));
    EXPECT_FALSE(BTouchHelper::isTouch(*tile, {44.9f, 800}));
}

} // namespace
} // namespace drova
