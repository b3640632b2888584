#pragma once

#include <optional>

#include "engine/draw/Texture.h"
#include "engine/particles/ParticleCloud.h"
#include "engine/scene/Node.h"

namespace drova {

/// An emitter, running from the start. Its particles stay where they were born when it moves.
class ParticleSystem : public Node {
public:
    ParticleSystem(const ParticleRecipe& recipe, std::shared_ptr<Texture> texture);

    static std::shared_ptr<ParticleSystem> create(std::string_view propertyList);

    /// A steady ball of fire, which needs a texture.
    static std::shared_ptr<ParticleSystem> sun();

    /// Drops the living particles and emits from the beginning.
    void resetSystem();

    /// Emits no more; the living particles play out.
    void stopSystem();

    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    void setStartSize(float size) { recipe_.startSize.mean = size; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    void update(float seconds) override;
    void onEnter() override;

protected:
    void draw(Canvas& canvas, const Pen& pen) const override;

private:
    void emitFor(float seconds);

    ParticleRecipe recipe_;
    std::shared_ptr<Texture> texture_;
    std::optional<ParticleCloud> cloud_; ///< Absent when nothing is drawn.
    float emitted_ = 0;                  ///< Seconds of emission so far.
    float owed_ = 0;                     ///< The fraction of a particle left over from the last frame.

    /// Seconds until the youngest particle must have died. The end goes by this and not by the particles,
    /// so that it comes in the same frame whether they are drawn or not.
    float afterglow_ = 0;

    bool emitting_ = true;
    bool autoRemove_ = false;
};

/// A group of emitters. Those that share a texture are drawn in one call.
class ParticleBatchNode : public Node {
public:
    static std::shared_ptr<ParticleBatchNode> create(int capacity);
};

} // namespace drova
