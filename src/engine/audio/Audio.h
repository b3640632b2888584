#pragma once

#include <string_view>

namespace drova {

/// Any number of effects over one piece of music. Without a sound device it keeps the same state in silence.
class Audio {
public:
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
};

} // namespace drova
