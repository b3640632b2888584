/*
 * Runs the decorations of the level selection screen for a while and checks that they clear up
 * after themselves.
 */
#include "puzzle/SelectionDecorations.h"

#include "engine/scene/Link.h"
#include "frontend/ScreenTest.h"

namespace drova {
namespace {

using SelectionDecorations = ScreenTest;

TEST_F(SelectionDecorations, SunbeamsHandOverWithoutPilingUpAndAWordGoesAway) {
    visit("puzzle-levels");
    const auto beams = [this] {
        return findAll([](const Node& node) { return imageOf(node).starts_with("sun_lighting_"); }).size();
    };
    // The link reads false once its node is gone, which a plain pointer could not tell.
    const Link<Node> word = *findNode(byText("1"));
    showWord(*word.get());
    sunLightingCallback(*driver().screen());
    run(12);
    EXPECT_FALSE(word);
    EXPECT_EQ(beams(), 2u);
    run(25);
    EXPECT_EQ(beams(), 1u);
    expectClean();
}

} // namespace
} // namespace drova
