/*
 * Checks when sounds and music reach the audio engine, given the switches in Config and the state
 * that AudioManager keeps between calls. The events list what was played, in order.
 */
#include "services/AudioManager.h"

#include <gmock/gmock.h>

#include "services/Config.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Sounds = EngineTest;

TEST_F(Sounds, EachSwitchLetsItsOwnKindThrough) {
    AudioManager::init();
    AudioManager::playShoot();
    AudioManager::playMenuMusic();
    EXPECT_THAT(events().log, Contains("sounds/shoot.ogg"));
    // Both switches are off at first, so the file is logged but nothing is played.
    EXPECT_THAT(events().sounds, IsEmpty());

    Config::toggleSound();
    AudioManager::playShoot();
    AudioManager::playMenuMusic();
    EXPECT_THAT(events().sounds, ElementsAre("sounds/shoot.ogg"));
    expectClean();
}

TEST_F(Sounds, ATrackGoesOnOrResumesUntilItIsStopped) {
    Config::setMusic(true);
    AudioManager::pauseMusic();
    AudioManager::playMenuMusic();
    AudioManager::playGameMusic();
    AudioManager::pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    AudioManager::playGameMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    // A single start is listed: the call for the game music let the running menu track go on, and
    // after the pause it resumed that same track.
    EXPECT_THAT(takeEvents().sounds, ElementsAre("sounds/bgm_menu.mp3"));

    AudioManager::stopMusic();
    AudioManager::playGameMusic();
    EXPECT_THAT(events().sounds, ElementsAre("sounds/bgm_game.mp3"));
}

TEST_F(Sounds, APauseDoesNotOutliveItsLaunch) {
    Config::setMusic(true);
    AudioManager::playMenuMusic();
    AudioManager::pauseMusic();
    // The pause must not carry over, or the music would stay silent here.
    relaunch();
    AudioManager::playMenuMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
}

} // namespace
} // namespace drova
