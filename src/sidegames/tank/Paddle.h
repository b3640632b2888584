#pragma once

#include "engine/scene/Sprite.h"

namespace drova::tank {

enum tagPaddleState : int { PADDLE_STATE_DOWN = 0, PADDLE_STATE_UP = 1 };

/// A picture button of the tank battle. It is either held or not, and darkens while it is.
class Paddle : public Sprite {
public:
    static std::shared_ptr<Paddle> paddleWithTexture(std::string_view file);
    bool initWithTexture(std::string_view file);

    /// The picture's box around the paddle's own centre.
    Rect rect() const { return Rect::around({}, getContentSize()); }
    /// Whether a point of the screen lies within this many points of the paddle's centre, each way.
    bool isWithin(float reach, Point location) const;

    tagPaddleState getstate() const { return state_; }
    void setstate(tagPaddleState state);

    void describe(NodeDescription& description) const override;

private:
    tagPaddleState state_ = PADDLE_STATE_UP;
};

} // namespace drova::tank
