#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "sidegames/tank/Order.h"
#include "sidegames/tank/Paddle.h"

namespace drova::tank {

/// The battlefield's pad: a cross on the left to drive, and fire on the right. The paddle under the finger
/// is held, so a thumb can slide from one direction to the next without lifting.
class Panel : public Layer {
public:
    bool init() override;

    /// The order of the first paddle that is held: up, down, left, right, fire.
    enumOrder getOrder() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { holdAt(touch.location); }
    void onTouchEnded(const Touch&) override { holdAt(std::nullopt); }
    void onTouchCancelled() override { holdAt(std::nullopt); }

private:
    struct Control {
        Paddle* paddle;
        enumOrder order;
        float reach;
    };

    void holdAt(std::optional<Point> finger);

    std::vector<Control> controls_;
};

} // namespace drova::tank
