#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

class Files;
class Mixer;

/// Any number of effects over one piece of music. Without a sound device it keeps the same state in silence.
class Audio {
public:
    /// The device is not opened until something needs it, and never when `silent`.
    Audio(const Files& files, bool silent);
    ~Audio();

    void preloadEffect(std::string_view file);
    void playEffect(std::string_view file, bool loop = false);
    void stopAllEffects();

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    bool isMusicPlaying() const;

    /// Stops everything and gives the device back.
    void end();

    /// Decodes one preloaded effect. The main loop calls it between frames, so that a launch waits for none.
    void warmUp();

    /// Holds all sound while the game is in the background.
    void setSuspended(bool suspended);

private:
    enum class MusicState { Stopped, Playing, Paused };

    bool isPackaged(std::string_view file);
    Mixer* openMixer();
    void applyMusicPause();

    const Files& files_;
    bool silent_;
    bool suspended_ = false;
    MusicState music_ = MusicState::Stopped;
    std::set<std::string, std::less<>> found_; ///< So that a shot does not ask the disk for its sound.
    std::vector<std::string> toDecode_;
    std::unique_ptr<Mixer> mixer_;
};

} // namespace drova
