#pragma once

#include "engine/actions/Action.h"
#include "engine/text/Label.h"

namespace drova::brackle2d {

/// Makes a label count from the number it shows to another, as scores do when they rise.
class BLabelGrowTo : public Action {
public:
    static ActionPtr actionWithDuration(float duration, int to);

    BLabelGrowTo(float duration, int to) : Action(duration), toValue_(to) {}

    /// A node that is not a label is left alone.
    void startWithTarget(Node& target) override;
    void update(float progress) override;

private:
    int valueAt(float progress) const;

    Label* targetLabel_ = nullptr;
    int toValue_;
    int fromValue_ = 0;
};

} // namespace drova::brackle2d
