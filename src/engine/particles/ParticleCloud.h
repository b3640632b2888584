#pragma once

#include <random>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/particles/ParticleRecipe.h"

namespace drova {

/// The living particles of one emitter. They draw their chance from a generator of their own, so that
/// showing them never changes a game.
class ParticleCloud {
public:
    explicit ParticleCloud(int capacity);

    void clear() { particles_.clear(); }

    /// Gives off as many as there is room for, at a place in the window.
    void emit(const ParticleRecipe& recipe, int count, Point birthplace);

    void advance(float seconds, Point gravity);

    /// The pen turns, scales and tints the particles, but each stays at its birthplace.
    void draw(Canvas& canvas, const Pen& pen, const Texture& texture, Blend blend) const;

private:
    struct Look {
        float size;
        float rotation;
        Color4F color;
    };

    struct Particle {
        Point birthplace;
        Point offset;
        Point velocity;
        float radialAcceleration;
        float tangentialAcceleration;
        float age;
        float life;
        Look first;
        Look last;
    };

    Particle makeParticle(const ParticleRecipe& recipe, Point birthplace);
    float pick(Varied<float> value);
    Color4F pickColor(const Varied<Color4F>& color);

    std::vector<Particle> particles_;
    std::minstd_rand chance_;
};

} // namespace drova
