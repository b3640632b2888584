#pragma once

#include "engine/scene/Link.h"
#include "engine/scene/Sprite.h"

namespace drova::egg {

/// An egg that only falls, down the middle of a layer. Neither game uses it.
class Bird {
public:
    explicit Bird(Node& layer);

    /// One frame's fall.
    void Fall();

private:
    Link<Sprite> sprite_;
};

} // namespace drova::egg
