/*
 * Follows one player from the very first start, through the menu's switches and the question
 * before quitting, to a second start on the same stored data. The first start shows a progress bar
 * and writes its files, while the second must find them there and write none.
 */
#include <gmock/gmock.h>

#include "engine/scene/ProgressTimer.h"
#include "support/GameTest.h"

namespace drova {
namespace {

using testing::Contains;
using testing::StartsWith;

class FirstLaunch : public GameTest {
protected:
    FirstLaunch() : GameTest(Drawing::On) {}
};

TEST_F(FirstLaunch, ThePicturesAreConvertedOnceAndTheSwitchesOutlastQuitting) {
    step();
    EXPECT_NE(findNode<ProgressTimer>(), nullptr);
    waitForScreen("SplashScene");
    EXPECT_THAT(events().log, Contains(StartsWith("writePath:")).Times(13));
    waitForScreen("MenuScene");
    EXPECT_TRUE(events().sounds.empty());

    // Both switches start off, which is why nothing has been heard yet. Turning the music on plays
    // only the tune, as clicks are still off; turning the sound on is already heard as a click.
    tapButton("music_disable.png");
    tapButton("sound_disable.png");
    EXPECT_THAT(events().sounds, testing::ElementsAre("sounds/bgm_menu.mp3", "sounds/button.ogg"));

    tapButton("achievement_normal.png");
    waitForScreen("AchivementScene");
    run(0.6);
    EXPECT_TRUE(isShowing(byText("0min")));
    tapButton("back_normal.png");
    waitForScreen("MenuScene");

    press(Key::Back);
    run(0.6);
    EXPECT_FALSE(director().hasEnded());
    tapButton("yes_normal.png");
    EXPECT_TRUE(director().hasEnded());
    EXPECT_FALSE(audio().isMusicPlaying());
    expectClean();

    relaunch();
    step();
    EXPECT_EQ(findNode<ProgressTimer>(), nullptr);
    waitForScreen("MenuScene");
    EXPECT_THAT(events().log, Contains(StartsWith("writePath:")).Times(0));
    EXPECT_THAT(events().log, Contains(StartsWith("pngFile:")));
    EXPECT_TRUE(isShowing(byImage("music_normal.png")));
    EXPECT_TRUE(isShowing(byImage("sound_normal.png")));
    EXPECT_TRUE(audio().isMusicPlaying());
    expectClean();
}

} // namespace
} // namespace drova
