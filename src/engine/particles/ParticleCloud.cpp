/*
 * Simulates and draws the particles of one emitter. Emission rolls each particle's start and
 * finish values once; advancing then only moves and ages it, and drawing blends the two looks by
 * the share of life spent. Particles without a positive life never enter the list, which keeps
 * that division sound.
 */
#include "engine/particles/ParticleCloud.h"

#include <algorithm>

#include "engine/core/Shared.h"

namespace drova {

namespace {

/// The same in every launch, so that a screenshot can be taken again.
struct Seeds {
    std::mt19937 next;
};

Color4F mix(Color4F from, Color4F to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

} // namespace

// Each cloud seeds its own generator with the next number of a shared sequence, so its particles
// depend on how many clouds were made before it.
ParticleCloud::ParticleCloud(int capacity) : chance_(Shared<Seeds>::get().next()) {
    particles_.reserve(capacity);
}

void ParticleCloud::emit(const ParticleRecipe& recipe, int count, Point birthplace) {
    // What doesn't fit under the recipe's limit is dropped, not postponed.
    for (; count > 0 && std::ssize(particles_) < recipe.maxParticles; --count) {
        if (const Particle particle = makeParticle(recipe, birthplace); particle.life > 0) {
            particles_.push_back(particle);
        }
    }
}

// The order of the picks matters: moving or adding one shifts the random sequence for everything
// picked after it.
ParticleCloud::Particle ParticleCloud::makeParticle(const ParticleRecipe& recipe, Point birthplace) {
    // The recipe's angle runs anticlockwise, hence the minus: 90 degrees gives a heading of (0,
    // 1).
    const Point heading = Transform::turnedClockwise(-pick(recipe.angle)).xAxis;
    const float startSize = std::max(pick(recipe.startSize), 0.0f);
    const float finishSize = recipe.finishSize.mean < 0 ? startSize : std::max(pick(recipe.finishSize), 0.0f);
    return {
        .birthplace = birthplace,
        .offset = {recipe.sourceVariance.x * pick({0, 1}), recipe.sourceVariance.y * pick({0, 1})},
        .velocity = heading * pick(recipe.speed),
        .radialAcceleration = pick(recipe.radialAcceleration),
        .tangentialAcceleration = pick(recipe.tangentialAcceleration),
        .age = 0,
        .life = pick(recipe.life),
        .first = {startSize, pick(recipe.startRotation), pickColor(recipe.startColor)},
        .last = {finishSize, pick(recipe.finishRotation), pickColor(recipe.finishColor)},
    };
}

float ParticleCloud::pick(Varied<float> value) {
    return value.mean + value.variance * std::uniform_real_distribution(-1.0f, 1.0f)(chance_);
}

Color4F ParticleCloud::pickColor(const Varied<Color4F>& color) {
    // A mean of 0.9 with a variance of 0.3 can reach 1.2, which is cut to 1.
    const auto part = [&](float Color4F::*channel) {
        return std::clamp(pick({color.mean.*channel, color.variance.*channel}), 0.0f, 1.0f);
    };
    return {part(&Color4F::r), part(&Color4F::g), part(&Color4F::b), part(&Color4F::a)};
}

void ParticleCloud::advance(float seconds, Point gravity) {
    for (Particle& particle : particles_) {
        const float reach = distance({}, particle.offset);
        // A particle exactly at its birthplace has no outward direction, so only gravity acts on
        // it.
        const Point outwards = reach > 0 ? particle.offset * (1 / reach) : Point{};
        const Point acceleration = gravity + outwards * particle.radialAcceleration +
                                   Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
        // Velocity changes first and the offset uses the new value; swapping the two lines would
        // alter the paths.
        particle.velocity = particle.velocity + acceleration * seconds;
        particle.offset = particle.offset + particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleCloud::draw(Canvas& canvas, const Pen& pen, const Texture& texture, Blend blend) const {
    for (const Particle& particle : particles_) {
        // Stays below 1, because advance removes a particle once its age reaches its life. At age
        // 0.5 of 2 the share is 0.25, and a size going from 32 to 16 is 28.
        const float share = particle.age / particle.life;
        const float size = std::lerp(particle.first.size, particle.last.size, share);
        const Color color = toColor(mix(particle.first.color, particle.last.color, share));

        Transform inCloud =
            Transform::turnedClockwise(std::lerp(particle.first.rotation, particle.last.rotation, share));
        inCloud.origin = particle.offset;
        // The pen's origin is left out on purpose: its axes turn and scale the offset, while the
        // birthplace is already in window coordinates.
        const Transform cloudToWorld{pen.transform.xAxis, pen.transform.yAxis, particle.birthplace};
        canvas.drawPicture({cloudToWorld * inCloud, tinted(color, pen.color)}, &texture, {{}, texture.size()},
                           Rect::around({}, {size, size}), blend);
    }
}

} // namespace drova
