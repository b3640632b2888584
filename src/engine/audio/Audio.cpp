/*
 * Plays effects and one piece of music through a mixer that is opened on first need. Each request
 * first checks that the file exists, then uses the mixer if there is one, and notes the sound in
 * the journal even when there is none. The music state is kept here apart from the device, so
 * pausing and asking what plays work in silence too. Suspension is a separate flag, laid over that
 * state.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"

namespace drova {

namespace {

constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

// The library counts repeats after the first playing, so 0 plays a sound once.
int repeatsOf(bool loop) {
    constexpr int kForEver = -1;
    return loop ? kForEver : 0;
}

} // namespace

Audio::Audio(const Files& files, bool silent) : files_(files), silent_(silent) {}

Audio::~Audio() = default;

void Audio::preloadEffect(std::string_view file) {
    if (isPackaged(file) && !silent_) {
        toDecode_.emplace_back(file);
    }
}

void Audio::playEffect(std::string_view file, bool loop) {
    // Effects asked for during suspension are dropped, not put off.
    if (suspended_ || !isPackaged(file)) {
        return;
    }
    if (Mixer* mixer = openMixer()) {
        Mix_Chunk* effect = mixer->effect(file);
        if (!effect) {
            return;
        }
        Mix_PlayChannel(kAnyChannel, effect, repeatsOf(loop));
    }
    Journal::current().sound(file);
}

void Audio::stopAllEffects() {
    if (mixer_) {
        Mix_HaltChannel(kAllChannels);
    }
}

// Music is decoded as it plays, so all there is to do ahead is to notice that it is missing.
void Audio::preloadMusic(std::string_view file) {
    isPackaged(file);
}

void Audio::playMusic(std::string_view file, bool loop) {
    stopMusic();
    if (!isPackaged(file)) {
        return;
    }
    if (Mixer* mixer = openMixer()) {
        Mix_Music* track = mixer->music(file);
        if (!track) {
            return;
        }
        Mix_PlayMusic(track, repeatsOf(loop));
    }
    music_ = MusicState::Playing;
    // Music started during suspension is paused at once and is heard when the suspension ends.
    applyMusicPause();
    Journal::current().sound(file);
}

void Audio::pauseMusic() {
    if (music_ == MusicState::Playing) {
        music_ = MusicState::Paused;
        applyMusicPause();
    }
}

void Audio::resumeMusic() {
    if (music_ == MusicState::Paused) {
        music_ = MusicState::Playing;
        applyMusicPause();
    }
}

void Audio::stopMusic() {
    music_ = MusicState::Stopped;
    if (mixer_) {
        Mix_HaltMusic();
    }
}

bool Audio::isMusicPlaying() const {
    // Without a device, music counts as playing until it is paused or stopped; with one, a track
    // that has run out no longer does.
    return music_ == MusicState::Playing && (!mixer_ || Mix_PlayingMusic() != 0);
}

void Audio::end() {
    music_ = MusicState::Stopped;
    toDecode_.clear();
    mixer_.reset();
}

void Audio::warmUp() {
    if (toDecode_.empty()) {
        return;
    }
    if (Mixer* mixer = openMixer()) {
        mixer->effect(toDecode_.back());
    }
    // Removed even if it could not be decoded, so the list shrinks with each call.
    toDecode_.pop_back();
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    applyMusicPause();
    if (mixer_) {
        suspended ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
    }
}

bool Audio::isPackaged(std::string_view file) {
    if (!found_.contains(file)) {
        if (!files_.exists(file)) {
            reportMissing(file);
            return false;
        }
        found_.emplace(file);
    }
    return true;
}

Mixer* Audio::openMixer() {
    if (!mixer_ && !silent_) {
        mixer_ = Mixer::open(files_);
        // One failed opening makes the object silent for good, so later sounds do not try the
        // device again.
        silent_ = !mixer_;
    }
    return mixer_.get();
}

void Audio::applyMusicPause() {
    if (mixer_) {
        suspended_ || music_ == MusicState::Paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
}

} // namespace drova
