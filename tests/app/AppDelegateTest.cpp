/*
 * Follows the launch from the splash screen to the menu, and what happens when something breaks
 * into it: a spell in the background, or a screen opened by name.
 */
#include "app/OpenScreen.h"
#include "support/GameTest.h"

namespace drova {
namespace {

using App = GameTest;

TEST_F(App, TheBackgroundHoldsTheGameWhereItIs) {
    waitForScreen("SplashScene");
    driver().background();
    step(120);
    driver().foreground();
    step();
    EXPECT_EQ(screenName(), "SplashScene");
    EXPECT_FALSE(director().isFading());
    waitForScreen("MenuScene", 1.1);
}

TEST_F(App, AScreenOpenedFromAPausedOneRuns) {
    open("plane");
    director().pause();
    open("statistics");
    driver().keyUp(Key::Back);
    waitForScreen("MenuScene");
}

TEST_F(App, AScreenOpenedByNameStaysWhicheverFrameOfTheLaunchItInterrupts) {
    EXPECT_FALSE(openScreen("nowhere"));
    waitForScreen("MenuScene");
    relaunch();
    waitForScreen("MenuScene");
    const auto launchFrames = driver().frame();
    // The bound is included, so the interruption is also tried on the frame at which the menu is
    // reached.
    for (int frames = 0; frames <= launchFrames; ++frames) {
        relaunch();
        step(frames);
        open("statistics");
        EXPECT_EQ(screenName(), "AchivementScene") << "after " << frames;
        // Long enough for a change of screen left over from the launch to show itself.
        run(1.5);
        EXPECT_EQ(screenName(), "AchivementScene") << "after " << frames;
    }
}

} // namespace
} // namespace drova
