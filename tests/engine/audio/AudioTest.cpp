/*
 * Plays effects and music through a launched engine, then checks what `isMusicPlaying` answers and
 * which names the recorded events hold. One test runs the same script in both drawing modes and
 * expects the same answers; the other plays files that cannot be played.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "support/FileContents.h"

namespace drova {
namespace {

using testing::ElementsAre;

constexpr const char* kEffect = "sounds/shoot.ogg";
constexpr const char* kTrack = "sounds/bgm_menu.mp3";

using Sound = EngineTest;

TEST_F(Sound, MusicKeepsTheSameStateWithAndWithoutADevice) {
    for (const Drawing drawing : {Drawing::Off, Drawing::On}) {
        launch(drawing);
        audio().playEffect(kEffect);
        audio().playMusic(kTrack, true);
        EXPECT_TRUE(audio().isMusicPlaying());

        audio().pauseMusic();
        // The trip to the background comes while the music is paused, so that returning must not
        // resume what the game itself paused.
        driver().background();
        driver().foreground();
        EXPECT_FALSE(audio().isMusicPlaying());
        audio().resumeMusic();
        EXPECT_TRUE(audio().isMusicPlaying());

        // A stopped track is gone: unlike a paused one, `resumeMusic` must not bring it back.
        audio().stopMusic();
        audio().resumeMusic();
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_THAT(events().sounds, ElementsAre(kEffect, kTrack));
        expectClean();
    }
}

// An effect is decoded whole, so a huge file would be read whole too.
TEST_F(Sound, AMissingDamagedOrHugeFileIsNamedOnceAndNothingStarts) {
    writeAsset("bad.ogg", "OggS and no more");
    writeAsset("bad.mp3", "");
    putMisplaced(Misplaced::HugeFile, assetFolder() / "huge.ogg");
    launch(Drawing::On);
    audio().preloadEffect("gone.ogg");
    // By the end `gone.ogg` has been asked for three times, by the preload and by two plays, and
    // is still listed once.
    for (int time = 0; time < 2; ++time) {
        audio().playEffect("gone.ogg");
        audio().playEffect("bad.ogg");
        audio().playEffect("huge.ogg");
        audio().playMusic("bad.mp3", true);
    }
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(events().sounds, testing::IsEmpty());
    EXPECT_THAT(events().missing, ElementsAre("gone.ogg", "bad.ogg", "huge.ogg", "bad.mp3"));
    EXPECT_EQ(events().errors.size(), 4U);
}

} // namespace
} // namespace drova
