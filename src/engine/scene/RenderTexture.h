#pragma once

#include "engine/scene/Sprite.h"

namespace drova {

/// A still of other nodes: they are drawn once, off screen, and shown from then on as one sprite.
class RenderTexture : public Sprite {
public:
    using Sprite::Sprite;

    /// Draws the subject and its children, as they stand in the window, over a clear ground.
    static std::shared_ptr<RenderTexture> capture(const Node& subject);
};

} // namespace drova
