/*
 * Turns a property list into the settings of an emitter and works out its emission rate. Every
 * number passes through one reader that yields a finite, bounded value, so the rest of the parsing
 * needs no checks of its own except for the particle count.
 */
#include "engine/particles/ParticleRecipe.h"

#include <algorithm>
#include <charconv>

#include "engine/core/PropertyList.h"

namespace drova {

namespace {

constexpr float kLargestNumber = 1e6f;
constexpr float kAdditiveBlend = 1;

struct Settings {
    Property dictionary;

    // Missing or unreadable text leaves the 0 in place, and so does a number too large for a
    // float. "5e7" is cut to 1e6, which also keeps the later conversion to int in range.
    float number(std::string_view key) const {
        const std::string_view text = dictionary[key].text();
        float value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return std::isfinite(value) ? std::clamp(value, -kLargestNumber, kLargestNumber) : 0;
    }

    Varied<float> varied(const std::string& key) const { return {number(key), number(key + "Variance")}; }
    Point point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }

    Color4F color(const std::string& key) const {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    }
};

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::parse(std::string_view bytes) {
    const PropertyList document(bytes);
    const Settings file{document.top()};
    // The fraction is cut off, so 0.9 counts as no particles and the file is refused.
    const int maxParticles = static_cast<int>(file.number("maxParticles"));
    if (maxParticles <= 0) {
        return std::nullopt;
    }
    // Absent keys become 0, not a special default: without a finish size, particles shrink to
    // nothing instead of keeping their size.
    return ParticleRecipe{
        .maxParticles = std::min(maxParticles, kMostParticles),
        .duration = file.number("duration"),
        .life = file.varied("particleLifespan"),
        .sourceVariance = file.point("sourcePositionVariance"),
        .angle = file.varied("angle"),
        .speed = file.varied("speed"),
        .gravity = file.point("gravity"),
        .radialAcceleration = {file.number("radialAcceleration"), file.number("radialAccelVariance")},
        .tangentialAcceleration = {file.number("tangentialAcceleration"),
                                   file.number("tangentialAccelVariance")},
        .startSize = file.varied("startParticleSize"),
        .finishSize = file.varied("finishParticleSize"),
        .startRotation = file.varied("rotationStart"),
        .finishRotation = file.varied("rotationEnd"),
        .startColor = {file.color("startColor"), file.color("startColorVariance")},
        .finishColor = {file.color("finishColor"), file.color("finishColorVariance")},
        .additive = file.number("blendFuncDestination") == kAdditiveBlend,
        .textureFile = std::string(file.dictionary["textureFileName"].text()),
    };
}

// The negative duration makes it endless, the angle of 0 give or take 180 covers all directions,
// and the negative finish size keeps each particle's size while its alpha fades to 0.
ParticleRecipe ParticleRecipe::sun() {
    constexpr Color4F kNoVariance{0, 0, 0, 0};
    return {
        .maxParticles = 120,
        .duration = -1,
        .life = {0.8f, 0.3f},
        .angle = {0, 180},
        .speed = {24, 8},
        .startSize = {32, 8},
        .finishSize = {-1, 0},
        .startColor = {{0.9f, 0.36f, 0.1f, 0.7f}, kNoVariance},
        .finishColor = {{0.6f, 0.08f, 0, 0}, kNoVariance},
        .additive = true,
    };
}

float ParticleRecipe::particlesIn(float seconds) const {
    // A burst shorter than a particle's life still gives off all its particles.
    const float period = isEndless() ? life.mean : std::min(life.mean, duration);
    // Spreads the full count over one period: 120 particles with a mean life of 0.8 make 2.5 in a
    // sixtieth of a second. A period of 0 gives all of them at once and is never divided by.
    return static_cast<float>(maxParticles) * (seconds < period ? seconds / period : 1);
}

float ParticleRecipe::longestLife() const {
    // A file may hold a negative variance, which spreads just as far, so its size is what counts.
    // For the sun this gives 1.1 seconds.
    return life.mean + std::abs(life.variance);
}

} // namespace drova
