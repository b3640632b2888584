/*
 * Turns the touch calls into handler events and tints the picture to match. Each reported event
 * goes through report, which sets the tint and then calls the handler, if there is one. A touch
 * that begins outside is declined with false and reports nothing.
 */
#include "engine/widgets/Button.h"

#include "engine/Engine.h"

namespace drova {

namespace {
constexpr Color kHeldTint{190, 190, 190};
} // namespace

Button::Button(FramePtr frame) : Sprite(std::move(frame)) {
    setTouchMode(TouchMode::Swallow);
}

std::shared_ptr<Button> Button::fromFile(std::string_view file) {
    return std::make_shared<Button>(wholeFrame(file, textureCache().load(file)));
}

bool Button::onTouchBegan(const Touch& touch) {
    if (!isUnder(touch)) {
        return false;
    }
    report(TouchEvent::Began);
    return true;
}

void Button::onTouchEnded(const Touch& touch) {
    report(isUnder(touch) ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void Button::describe(NodeDescription& description) const {
    Sprite::describe(description);
    description.flag("button", true);
}

bool Button::isUnder(const Touch& touch) const {
    // The touch is brought into the button's own space, where the picture starts at zero.
    return Rect{{}, getContentSize()}.contains(convertToNodeSpace(touch.location));
}

void Button::report(TouchEvent event) {
    const bool held = event == TouchEvent::Began || event == TouchEvent::Moved;
    // The tint changes first, so the handler already finds the button in its new look.
    setColor(held ? kHeldTint : Color{});
    if (handler_) {
        handler_(event);
    }
}

} // namespace drova
