#pragma once

#include <string_view>

#include "engine/core/NameMap.h"
#include "engine/draw/SpriteFrame.h"

namespace drova {

/// Animations that are built once and run many times.
class AnimationCache {
public:
    void add(std::string_view name, AnimationPtr animation);

    /// Never null: an unknown name is reported and gives an animation without frames.
    AnimationPtr get(std::string_view name) const;

    bool contains(std::string_view name) const { return animations_.contains(name); }

private:
    NameMap<AnimationPtr> animations_;
};

} // namespace drova
