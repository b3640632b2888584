#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace drova {

/// A value that each particle draws for itself, from up to the variance either side of the mean.
template <class T>
struct Varied {
    T mean;
    T variance;
};

/// What an emitter gives off, and for how long. Angles are in degrees, times in seconds.
struct ParticleRecipe {
    static constexpr int kMostParticles = 10'000;

    /// Nothing unless the bytes are a property list that asks for particles. Absurd numbers are cut down.
    static std::optional<ParticleRecipe> parse(std::string_view bytes);

    static ParticleRecipe sun();

    bool isEndless() const { return duration < 0; }

    /// How many particles are due in that much of the emission.
    float particlesIn(float seconds) const;
    float longestLife() const;

    int maxParticles = 0;
    float duration = 0;
    Varied<float> life{};

    Point sourceVariance;
    Varied<float> angle{}; ///< Anticlockwise from the right.
    Varied<float> speed{};
    Point gravity;
    Varied<float> radialAcceleration{};
    Varied<float> tangentialAcceleration{};

    Varied<float> startSize{};
    Varied<float> finishSize{}; ///< With a negative mean, a particle keeps its size.
    Varied<float> startRotation{};
    Varied<float> finishRotation{};
    Varied<Color4F> startColor{};
    Varied<Color4F> finishColor{};

    bool additive = false;
    std::string textureFile;
};

} // namespace drova
