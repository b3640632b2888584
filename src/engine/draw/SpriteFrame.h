#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Texture.h"

namespace drova {

/// A named part of a texture.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture; ///< Null in the stand-in for a missing frame.
    Rect rect;                        ///< In pixels, measured from the texture's top left corner.
};

using FramePtr = std::shared_ptr<const SpriteFrame>;

inline FramePtr wholeFrame(std::string_view name, std::shared_ptr<Texture> texture) {
    const Rect all{{}, texture->size()};
    return std::make_shared<SpriteFrame>(SpriteFrame{std::string(name), std::move(texture), all});
}

/// Frames shown one after another.
struct Animation {
    std::vector<FramePtr> frames;
    float delay = 0;                   ///< Seconds for each frame.
    bool restoreOriginalFrame = false; ///< At its end the sprite shows what it showed before.
};

using AnimationPtr = std::shared_ptr<const Animation>;

} // namespace drova
