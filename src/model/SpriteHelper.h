#pragma once

#include <memory>

#include "engine/scene/Sprite.h"

namespace drova {

/// Makes the sprite on which an animation will later run.
class SpriteHelper {
public:
    /// It shows the first frame, and stands still.
    static std::shared_ptr<Sprite> createWithAnimation(const AnimationPtr& animation) {
        return std::make_shared<Sprite>(animation->frames.empty() ? nullptr : animation->frames.front());
    }
};

} // namespace drova
