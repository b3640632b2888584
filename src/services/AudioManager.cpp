/*
 * Puts the game's named sounds and tracks in front of the engine's audio player and applies the
 * player's sound and music switches. Effects pass through one helper and tracks through another,
 * which read their switch at the moment of the call. A shared pause flag links the music calls:
 * pausing sets it, stopping clears it, and starting a track looks at it to choose between resuming
 * and playing anew.
 */
#include "services/AudioManager.h"

#include "engine/Engine.h"
#include "services/Config.h"

namespace drova {

namespace {

constexpr const char* kButton = "sounds/button.ogg";
constexpr const char* kShoot = "sounds/shoot.ogg";
constexpr const char* kBomb = "sounds/bomb.ogg";
constexpr const char* kPropStop = "sounds/prop_stop.ogg";
constexpr const char* kPropBack = "sounds/prop_back.ogg";
constexpr const char* kWin = "sounds/win.ogg";
constexpr const char* kLose = "sounds/lose.ogg";
constexpr const char* kStar = "sounds/star.ogg";
constexpr const char* kCollision = "sounds/collision.ogg";
constexpr const char* kRolling = "sounds/rolling.ogg";
constexpr const char* kComb0 = "sounds/comb0.ogg";
constexpr const char* kComb1 = "sounds/comb1.ogg";
constexpr const char* kComb2 = "sounds/comb2.ogg";
constexpr const char* kComb3 = "sounds/comb3.ogg";
constexpr const char* kComb4 = "sounds/comb4.ogg";
constexpr const char* kPathPoint = "sounds/path_point.ogg";

constexpr const char* kMenuTrack = "sounds/bgm_menu.mp3";
constexpr const char* kGameTrack = "sounds/bgm_game.mp3";

struct MusicState {
    bool isMusicPause = false; ///< From a pause until the next stop.
    int musicType = 0;
};

MusicState& music() {
    return Shared<MusicState>::get();
}

void playEffect(const char* file, bool loop = false) {
    logDebug("%s", file);
    // The switch is read only when an effect starts, so turning it off does not by itself end a
    // loop already running. The name is logged either way.
    if (Config::isSoundOn()) {
        audio().playEffect(file, loop);
    }
}

void playTrack(const char* file) {
    if (!Config::isMusicOn()) {
        return;
    }
    // The flag is tested before the file is looked at. If the menu track was paused and the game
    // track is asked for, the menu track resumes; stopMusic in between makes the new file start.
    // The flag stays set after a resume.
    if (music().isMusicPause) {
        audio().resumeMusic();
    } else if (!audio().isMusicPlaying()) {
        audio().playMusic(file, true);
    }
}

} // namespace

void AudioManager::init() {
    // Between them, the two effect lists name every effect constant above. A new effect has to
    // join one of them to be preloaded.
    for (const char* effect : {kButton, kShoot, kBomb, kPropStop, kPropBack, kWin, kLose, kStar}) {
        audio().preloadEffect(effect);
    }
    audio().preloadMusic(kMenuTrack);
    audio().preloadMusic(kGameTrack);
    for (const char* effect : {kCollision, kRolling, kComb0, kComb1, kComb2, kComb3, kComb4, kPathPoint}) {
        audio().preloadEffect(effect);
    }
}

void AudioManager::end() {
    audio().end();
}

void AudioManager::playButton() {
    playEffect(kButton);
}

void AudioManager::playShoot() {
    playEffect(kShoot);
}

void AudioManager::playBomb() {
    playEffect(kBomb);
}

void AudioManager::playPropStop() {
    playEffect(kPropStop);
}

void AudioManager::playPropBack() {
    playEffect(kPropBack);
}

void AudioManager::playWin() {
    playEffect(kWin);
}

void AudioManager::playLose() {
    playEffect(kLose);
}

void AudioManager::playStar() {
    playEffect(kStar);
}

void AudioManager::playCollision() {
    playEffect(kCollision);
}

void AudioManager::playRolling() {
    playEffect(kRolling);
}

void AudioManager::playComb0() {
    playEffect(kComb0);
}

void AudioManager::playComb1() {
    playEffect(kComb1);
}

void AudioManager::playComb2() {
    playEffect(kComb2);
}

void AudioManager::playComb3() {
    playEffect(kComb3);
}

void AudioManager::playComb4() {
    playEffect(kComb4);
}

void AudioManager::playPathPoint() {
    // The only effect here that loops, so whoever starts it must see that stopSounds is called,
    // which also cuts off the other effects.
    playEffect(kPathPoint, true);
}

void AudioManager::stopSounds() {
    audio().stopAllEffects();
}

void AudioManager::playMenuMusic() {
    playTrack(kMenuTrack);
}

void AudioManager::playGameMusic() {
    playTrack(kGameTrack);
}

void AudioManager::pauseMusic() {
    // Without this test, a pause while nothing plays would set the flag, and the next track
    // request would try to resume instead of starting its file.
    if (audio().isMusicPlaying()) {
        audio().pauseMusic();
        music().isMusicPause = true;
    }
}

void AudioManager::stopMusic() {
    audio().stopMusic();
    // Clearing the flag is what lets the next request start its own file.
    music().isMusicPause = false;
}

void AudioManager::setMusicType(int type) {
    music().musicType = type;
}

} // namespace drova
