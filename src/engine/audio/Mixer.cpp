#include "engine/audio/Mixer.h"

#include <SDL.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace drova {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024; // 23 ms: a shot is heard as it leaves the gun.
constexpr int kEffectsAtOnce = 32;

} // namespace

std::unique_ptr<Mixer> Mixer::open(const Files& files) {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        Mix_AllocateChannels(kEffectsAtOnce);
        return std::make_unique<Mixer>(files);
    }
    logDebug("[Audio] No sound device: %s", SDL_GetError());
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

Mixer::~Mixer() {
    effects_.clear();
    tracks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

template <class Sound>
Sound* Mixer::cached(Cache<Sound>& cache, std::string_view file, Sound* (*load)(const char*),
                     void (*release)(Sound*)) {
    auto found = cache.find(file);
    if (found == cache.end()) {
        found = cache.emplace(file, nullptr).first;
        const auto path = files_.fullPath(file);
        if (Sound* sound = path ? load(path->c_str()) : nullptr) {
            found->second.reset(sound, release);
        } else {
            reportMissing(file, "not a sound that can be played");
        }
    }
    return found->second.get();
}

Mix_Chunk* Mixer::effect(std::string_view file) {
    return cached(effects_, file, &Mix_LoadWAV, &Mix_FreeChunk);
}

Mix_Music* Mixer::music(std::string_view file) {
    return cached(tracks_, file, &Mix_LoadMUS, &Mix_FreeMusic);
}

} // namespace drova
