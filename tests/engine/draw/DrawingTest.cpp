/*
 * Draws small scenes and compares single pixels, whole screens, draw calls or allocations with
 * what the scene should give. The sheet's four coloured squares make position, turning and overlap
 * readable from a few samples around one place. Most tests build on the stage and take a
 * screenshot, while the last one drives a renderer on a window of its own. Coordinates count
 * upwards from the lower left, and sprites are placed by their centre.
 */
#include <SDL.h>

#include "engine/actions/Actions.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "support/Allocations.h"
#include "support/Pictures.h"

namespace drova {
namespace {

class Drawn : public SheetTest<Drawing::On> {
protected:
    static constexpr Point kPlace{100, 200};

    /// What is seen around the place: upper left, upper right, lower left, lower right.
    std::vector<Color> quadrants() const {
        // The samples lie 15 points from the place on both axes. That is inside a single 40 point
        // square, which reaches 20 each way, and inside the matching quarter of the "all" frame.
        const Image shot = screenshot();
        return {seen(shot, 85, 215), seen(shot, 115, 215), seen(shot, 85, 185), seen(shot, 115, 185)};
    }

    int drawCalls() const {
        // The count belongs to a frame, so the stage is drawn afresh before it is read.
        director().draw();
        return driver().renderer().drawCalls();
    }
};

TEST_F(Drawn, ASpriteStandsUprightFlipsAndTurnsClockwise) {
    Sprite& sprite = stage().addChild(Sprite::fromFrame("all"), kPlace);
    EXPECT_EQ(quadrants(), (std::vector{kRed, kGreen, kBlue, kWhite}));
    sprite.setRotation(90);
    // A clockwise quarter turn brings the lower left square, blue, to the upper left.
    EXPECT_EQ(quadrants(), (std::vector{kBlue, kRed, kWhite, kGreen}));
    sprite.setRotation(0);
    sprite.setFlippedX(true);
    EXPECT_EQ(quadrants(), (std::vector{kGreen, kRed, kWhite, kBlue}));
    sprite.setFlippedY(true);
    // Both flips together equal half a turn, so the squares have changed places diagonally.
    EXPECT_EQ(quadrants(), (std::vector{kWhite, kBlue, kGreen, kRed}));
}

TEST_F(Drawn, OpacityReachesChildrenAndNegativeDepthsLieBehind) {
    Sprite& parent = stage().addChild(Sprite::fromFrame("white"), kPlace);
    parent.setColor(kRed);
    // Children are placed from the parent's lower left corner, here (80, 180). Green is centred on
    // (80, 200) and overlaps the parent's left half, yet its depth of -1 puts it behind, so red is
    // seen there. Blue is centred on (130, 200) and covers the samples at x 115.
    parent.addChild(Sprite::fromFrame("green"), Point{0, 20}, -1);
    parent.addChild(Sprite::fromFrame("blue"), Point{50, 20});
    EXPECT_EQ(quadrants(), (std::vector{kRed, kBlue, kRed, kBlue}));
    parent.setOpacity(128);
    // The parent ends at x 120, so this point shows the blue child alone over black, at half
    // strength. That it is still blue shows that the parent's red tint is not passed on.
    EXPECT_THAT(seen(screenshot(), 140, 200), Looks(Color{0, 0, 128}));
}

TEST_F(Drawn, ProgressFillsFromTheLeftOrClockwiseFromTwelve) {
    auto& bar = stage().addChild(ProgressTimer::create("all", ProgressTimer::Type::Bar), kPlace);
    bar.setPercentage(50);
    EXPECT_EQ(quadrants(), (std::vector{kRed, kBlack, kBlue, kBlack}));
    bar.removeFromParent();

    auto& dial = stage().addChild(ProgressTimer::create("all", ProgressTimer::Type::Radial), kPlace);
    // The lower right sample lies 135 degrees clockwise from twelve, which is 37.5 percent, so 35
    // percent stops just short of it. The lower left one lies at 225 degrees, or 62.5 percent, and
    // 65 percent has passed it.
    dial.setPercentage(35);
    EXPECT_EQ(quadrants(), (std::vector{kBlack, kGreen, kBlack, kBlack}));
    dial.setPercentage(65);
    EXPECT_EQ(quadrants(), (std::vector{kBlack, kGreen, kBlue, kWhite}));
}

TEST_F(Drawn, AHeldButtonShowsItsOtherPicture) {
    stage().addChild(Menu::create()).addChild(MenuItem::fromFrames("red", "green", {}), kPlace);
    driver().touchDown(kPlace);
    EXPECT_THAT(quadrants(), testing::Each(kGreen));
    // The finger moves to (0, 0), off the button, which then shows its normal picture although the
    // touch goes on.
    driver().touchMove({});
    EXPECT_THAT(quadrants(), testing::Each(kRed));
}

TEST_F(Drawn, ClearPixelsLeaveNoDarkFringeEvenThroughACapture) {
    // Enlarged and turned, the dot has edges where white and clear pixels blend. If the colour of
    // the clear pixels entered that blend, a dark rim would show on the white layer, once for the
    // sprite and again for its capture.
    writeBlocks(assetFolder() / "dot.png", 2, {{kClear, kWhite, kClear}});
    const auto dot = Sprite::fromFile("dot.png");
    dot->setScale(20);
    dot->setRotation(30);
    stage().addChild(LayerColor::create(kWhite));
    stage().addChild(dot, kPlace);
    stage().addChild(RenderTexture::capture(*dot));
    EXPECT_THAT(screenshot().pixels, testing::Each(Looks(kWhite)));
}

TEST_F(Drawn, ACaptureLooksLikeItsSubjectAndOutlivesIt) {
    stage().addChild(LayerColor::create(kGreen));
    Node& subject = stage().addChild(std::make_shared<Node>());
    // A translucent subject over green shows whether the capture keeps its alpha. One made opaque,
    // or faded a second time, would differ from the first picture.
    subject.addChild(Sprite::fromFrame("all"), kPlace).setOpacity(100);
    const Image before = screenshot();

    stage().addChild(RenderTexture::capture(subject));
    // The subject has to go before the second picture, or it would be seen together with its
    // capture.
    subject.removeFromParent();
    step();
    const Image after = screenshot();
    for (std::size_t i = 0; i < after.pixels.size(); ++i) {
        ASSERT_THAT(after.pixels[i], Looks(before.pixels[i])) << i;
    }
}

TEST_F(Drawn, LinesHaveTheirWidthSmoothEdgesAndClosedJoints) {
    DrawNode& lines = stage().addChild(DrawNode::create());
    lines.setLineWidth(8);
    // Eight wide around y 200.5, the line covers 196.5 to 204.5. Row 203 is fully covered and
    // gives half white, 128. Row 204 is covered by half and gives 64, and row 205 is untouched.
    lines.drawQuadBezier({100, 200.5f}, {150, 200.5f}, {200, 200.5f}, 4, {1, 1, 1, 0.5f});
    lines.drawQuadBezier({200, 200.5f}, {200, 250}, {200, 300}, 4, {1, 1, 1, 0.5f});

    const Image shot = screenshot();
    const Color grey{128, 128, 128};
    EXPECT_THAT(seen(shot, 150, 203), Looks(grey));
    EXPECT_THAT(seen(shot, 150, 204), Looks(Color{64, 64, 64}));
    EXPECT_THAT(seen(shot, 150, 205), Looks(kBlack));
    // The first line ends at x 200 and the second begins at y 200.5, so this point lies in neither
    // and is filled by the joint.
    EXPECT_THAT(seen(shot, 202, 198), Looks(grey)) << "outside the corner";
    // Both lines cover this point. Painting half white twice would give about 191 instead of 128.
    EXPECT_THAT(seen(shot, 198, 202), Looks(grey)) << "inside it, painted only once";
}

TEST_F(Drawn, SpritesOfOneTextureAreOneCallAndTheUnseenAreNone) {
    for (int i = 0; i < 120; ++i) {
        stage().addChild(Sprite::fromFrame(i % 2 == 0 ? "red" : "blue"), at(i * 5, 500)).setOpacity(255 - i);
    }
    // Neither a clear layer nor one beyond the right edge of the 640 point wide stage may reach
    // the renderer. Either would split the sprites before it from the green one after it and raise
    // the count.
    stage().addChild(LayerColor::create(kClear));
    stage().addChild(LayerColor::create(kRed), Point{640, 0});
    stage().addChild(Sprite::fromFrame("green"), kPlace);
    EXPECT_EQ(drawCalls(), 1);
    stage().addChild(LayerColor::create(kRed));
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Drawn, WhilePausedFramesAreStillDrawnAndActionsWait) {
    Sprite& sprite = stage().addChild(Sprite::fromFrame("white"), kPlace);
    sprite.runAction(moveBy(0.1f, {300, 0}));
    director().pause();
    sprite.setColor(kBlue);
    step(10);
    // Reads the frame that the steps have drawn. The new colour shows at the old place, so drawing
    // went on while the move waited.
    EXPECT_EQ(seen(driver().renderer().readPixels(), 100, 200), kBlue);

    director().resume();
    step(10);
    EXPECT_EQ(seen(driver().renderer().readPixels(), 100, 200), kBlack);
    EXPECT_EQ(seen(driver().renderer().readPixels(), 400, 200), kBlue);
}

TEST_F(Drawn, AFrameInWhichNothingIsCreatedAllocatesNothing) {
    for (int i = 0; i < 20; ++i) {
        Sprite& ball = stage().addChild(Sprite::fromFrame("red"), kPlace);
        ball.runAction(repeatForever(sequence(animate(redGreenBlue(0.03f)), moveBy(0.05f, {1, 1}))));
        // Swaps the depth between 0 and 1, so the children keep being sorted anew while the
        // measurement runs.
        ball.schedule("shuffle", 0.02f, [&ball](float) { ball.setZOrder(1 - ball.getZOrder()); });
    }
    // The first frames may still allocate while things are set up. Measuring starts after them.
    step(5);
    EXPECT_EQ(allocationsDuring([&] { step(30); }), 0);
}

TEST_F(Drawn, AWideWindowShowsTheWholeDesignAreaBetweenBlackBorders) {
    using Window = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
    // Declared before the renderer, the window is destroyed after it.
    const Window window(SDL_CreateWindow("", 0, 0, 400, 284, SDL_WINDOW_OPENGL), SDL_DestroyWindow);
    Renderer renderer(window.get());
    Canvas& canvas = renderer.beginFrame();
    // The red reaches far beyond the design area on every side, so the borders stay black only if
    // drawing is clipped to that area.
    canvas.fill({{}, kRed}, {{-500, -500}, {2000, 2000}});
    canvas.fill({{}, kBlue}, {{}, {320, 568}});
    renderer.showFrame();

    // The design area is 160 pixels wide, from 120 on.
    Image view = Image::blank(400, 284);
    SDL_Renderer* device = SDL_GetRenderer(window.get());
    // With the viewport reset, the read below covers the whole window, borders included.
    SDL_RenderSetViewport(device, nullptr);
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, view.pixels.data(), view.bytesPerRow());
    for (const auto& [x, color] :
         {std::pair(119, kBlack), {120, kBlue}, {199, kBlue}, {200, kRed}, {279, kRed}, {280, kBlack}}) {
        EXPECT_EQ(view.at(x, 280), color) << x;
    }
    // The scale is the smaller of 400/640 and 284/1136, which is 0.25. So x is (160 - 120) / 0.25
    // = 160, and y, counted from the bottom, is (284 - 71) / 0.25 = 852.
    EXPECT_THAT(renderer.windowToDesign({160, 71}), IsAt(Point{160, 852}));

    // Pixels read back have the size of the design area, whatever the size of the window.
    const Image shot = renderer.readPixels();
    ASSERT_EQ(shot.size(), (Size{640, 1136}));
    EXPECT_EQ(seen(shot, 319, 567), kBlue);
    EXPECT_EQ(seen(shot, 320, 567), kRed);
}

} // namespace
} // namespace drova
