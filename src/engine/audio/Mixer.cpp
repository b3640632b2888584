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

/// An effect is decoded whole, so a larger file is refused unread. The largest holds 86 KB.
constexpr std::size_t kMostEffectBytes = 4 << 20;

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

template <class Sound, class Load>
Sound* Mixer::cached(Cache<Sound>& cache, std::string_view file, Load load, void (*release)(Sound*)) {
    auto found = cache.find(file);
    if (found == cache.end()) {
        found = cache.emplace(file, nullptr).first;
        if (Sound* sound = load(file)) {
            found->second.reset(sound, release);
        } else {
            reportMissing(file, "not a sound that can be played");
        }
    }
    return found->second.get();
}

Mix_Chunk* Mixer::effect(std::string_view file) {
    const auto decode = [this](std::string_view name) -> Mix_Chunk* {
        const auto bytes = files_.read(name, kMostEffectBytes);
        return bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())),
                                      SDL_TRUE)
                     : nullptr;
    };
    return cached(effects_, file, decode, &Mix_FreeChunk);
}

// Music is streamed as it plays, so its file may be of any size.
Mix_Music* Mixer::music(std::string_view file) {
    const auto open = [this](std::string_view name) {
        const auto path = files_.fullPath(name);
        return path ? Mix_LoadMUS(path->c_str()) : nullptr;
    };
    return cached(tracks_, file, open, &Mix_FreeMusic);
}

} // namespace drova
