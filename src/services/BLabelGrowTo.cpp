#include "services/BLabelGrowTo.h"

#include <algorithm>
#include <cstdint>

#include "services/U.h"

namespace drova::brackle2d {

ActionPtr BLabelGrowTo::actionWithDuration(float duration, int to) {
    return std::make_unique<BLabelGrowTo>(duration, to);
}

void BLabelGrowTo::startWithTarget(Node& target) {
    Action::startWithTarget(target);
    targetLabel_ = dynamic_cast<Label*>(&target);
    fromValue_ = targetLabel_ ? U::leadingInt(targetLabel_->getString()) : 0;
}

void BLabelGrowTo::update(float progress) {
    if (targetLabel_) {
        targetLabel_->setString(U::parseInt(valueAt(progress)));
    }
}

int BLabelGrowTo::valueAt(float progress) const {
    // A float cannot hold every large difference, so the product may fall short of the target or pass it.
    if (progress >= 1) {
        return toValue_;
    }
    const auto delta = static_cast<float>(std::int64_t{toValue_} - fromValue_);
    const std::int64_t value = fromValue_ + static_cast<std::int64_t>(delta * progress);
    const auto [low, high] = std::minmax(fromValue_, toValue_);
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
}

} // namespace drova::brackle2d
