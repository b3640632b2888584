#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace drova {

/// An emitter, running from the start. Its particles stay where they were born when it moves.
class ParticleSystem : public Node {
public:
    static std::shared_ptr<ParticleSystem> create(std::string_view propertyList);

    /// A steady ball of fire, which needs a texture.
    static std::shared_ptr<ParticleSystem> sun();

    /// Drops the living particles and emits from the beginning.
    void resetSystem();

    /// Emits no more; the living particles play out.
    void stopSystem();

    void setTexture(std::shared_ptr<Texture> texture);
    void setStartSize(float size);
    void setAutoRemoveOnFinish(bool remove);
};

/// A group of emitters. Those that share a texture are drawn in one call.
class ParticleBatchNode : public Node {
public:
    static std::shared_ptr<ParticleBatchNode> create(int capacity);
};

} // namespace drova
