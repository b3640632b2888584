/*
 * Keeps animations by name, where adding a name again replaces the earlier animation.
 */
#include "engine/draw/AnimationCache.h"

#include "engine/core/Log.h"

namespace drova {

void AnimationCache::add(std::string_view name, AnimationPtr animation) {
    animations_.insert_or_assign(std::string(name), std::move(animation));
}

AnimationPtr AnimationCache::get(std::string_view name) const {
    // A stored null pointer counts as missing too, so callers can use the result unchecked.
    if (const auto found = animations_.find(name); found != animations_.end() && found->second) {
        return found->second;
    }
    reportMissing(name, "no such animation");
    return std::make_shared<Animation>();
}

} // namespace drova
