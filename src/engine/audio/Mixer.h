#pragma once

#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace drova {

class Files;

/// The open sound device and the sounds decoded for it.
class Mixer {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<Mixer> open(const Files& files);

    explicit Mixer(const Files& files) : files_(files) {}
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Decoded on first use. Null, and reported, when the file is damaged.
    Mix_Chunk* effect(std::string_view file);
    Mix_Music* music(std::string_view file);

private:
    template <class Sound>
    using Cache = std::map<std::string, std::shared_ptr<Sound>, std::less<>>;

    template <class Sound, class Load>
    Sound* cached(Cache<Sound>& cache, std::string_view file, Load load, void (*release)(Sound*));

    const Files& files_;
    Cache<Mix_Chunk> effects_;
    Cache<Mix_Music> tracks_;
};

} // namespace drova
