/*
 * Turns a claimed touch into a button press: the menu finds the button under the finger, marks it
 * held so that it draws its selected picture, and runs its handler once the finger lifts. Changes
 * of the held button go through hold(), which keeps the mark on the button and the menu's link in
 * step. The link does not own the button, so one destroyed during a touch reads as null.
 */
#include "engine/scene/Menu.h"

#include "engine/Engine.h"
#include "engine/draw/Canvas.h"

namespace drova {

MenuItem::MenuItem(FramePtr normal, FramePtr selected, Handler handler)
    : normal_(std::move(normal)), selected_(std::move(selected)), handler_(std::move(handler)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(normal_->rect.size);
}

std::shared_ptr<MenuItem> MenuItem::fromFrames(std::string_view normal, std::string_view selected,
                                               Handler handler) {
    // C++ leaves the order of argument evaluation open; the local makes sure the normal frame is
    // looked up first.
    auto atRest = frameCache().get(normal);
    return std::make_shared<MenuItem>(std::move(atRest), frameCache().get(selected), std::move(handler));
}

std::shared_ptr<MenuItem> MenuItem::fromFiles(std::string_view normal, std::string_view selected,
                                              Handler handler) {
    auto atRest = wholeFrame(normal, textureCache().load(normal));
    auto held = wholeFrame(selected, textureCache().load(selected));
    return std::make_shared<MenuItem>(std::move(atRest), std::move(held), std::move(handler));
}

void MenuItem::setNormalFrame(std::string_view frameName) {
    normal_ = frameCache().get(frameName);
    setContentSize(normal_->rect.size);
}

void MenuItem::setSelectedFrame(std::string_view frameName) {
    selected_ = frameCache().get(frameName);
}

void MenuItem::setDisabledFrame(std::string_view frameName) {
    disabled_ = frameCache().get(frameName);
}

void MenuItem::activate() {
    if (handler_) {
        handler_(*this);
    }
}

void MenuItem::describe(NodeDescription& description) const {
    description.text("image", normal_->name);
    description.flag("button", true);
}

void MenuItem::draw(Canvas& canvas, const Pen& pen) const {
    const SpriteFrame& frame = held_ && selected_->texture ? *selected_ : restingFrame();
    const Size size = getContentSize();
    // The frame keeps its own size around the centre: over a 100 by 40 button, a 110 by 44 picture
    // stands out 5 points left and right instead of being squeezed.
    canvas.drawPicture(pen, frame.texture.get(), frame.rect,
                       Rect::around({size.width / 2, size.height / 2}, frame.rect.size));
}

Menu::Menu() {
    setTouchMode(TouchMode::Swallow);
}

std::shared_ptr<Menu> Menu::create() {
    return std::make_shared<Menu>();
}

bool Menu::onTouchBegan(const Touch& touch) {
    hold(itemAt(touch.location));
    return static_cast<bool>(held_);
}

void Menu::onTouchMoved(const Touch& touch) {
    hold(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    // A button that slides away under a resting finger still counts as pressed.
    if (touch.location != touch.previous) {
        onTouchMoved(touch);
    }
    // Read before hold(nullptr) empties the link. The button is let go before its handler runs,
    // and it is checked again because it may have been hidden, disabled or taken off stage since
    // it was held.
    MenuItem* item = held_.get();
    hold(nullptr);
    if (item != nullptr && item->isOnStage() && item->isShown() && item->isEnabled()) {
        item->activate();
    }
}

void Menu::onTouchCancelled() {
    hold(nullptr);
}

void Menu::onExit() {
    hold(nullptr);
    Node::onExit();
}

MenuItem* Menu::itemAt(Point location) const {
    const auto children = getChildren();
    // Goes backwards through the drawing order, so where buttons overlap the topmost one wins.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item != nullptr && item->isShown() && item->isEnabled() &&
            Rect{{}, item->getContentSize()}.contains(item->convertToNodeSpace(location))) {
            return item;
        }
    }
    return nullptr;
}

void Menu::hold(MenuItem* item) {
    // The old button is released before the new one is marked, so holding the same button again
    // leaves it held.
    if (held_) {
        held_->setHeld(false);
    }
    held_ = {};
    if (item != nullptr) {
        held_ = *item;
        item->setHeld(true);
    }
}

} // namespace drova
