#pragma once

#include "engine/scene/Sprite.h"

namespace drova::egg {

/// A thing on the egg games' stage. It is as large as its picture and stands on the picture's lower left
/// corner.
class ReggEntity : public Node {
public:
    void bindSprite(std::shared_ptr<Sprite> sprite);
    /// Null until one is bound.
    Sprite* getSprite() const { return sprite_; }

private:
    Sprite* sprite_ = nullptr;
};

} // namespace drova::egg
