/*
 * Builds a hidden layer out of a ground picture, labels and buttons, and moves it on and off the
 * screen. The ground has to come first, because titles, badges and foot buttons are placed against
 * it and ground() dereferences the pointer that addGround sets. A panel then appears in one of two
 * ways: parked below the screen and slid in and out, or folded small and popped up.
 */
#include "playfield/screen/Panel.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "services/TextFactory.h"

namespace drova {

namespace {

constexpr Point kParkingPlace = at(0, -Layout::HALF_HEIGHT);
constexpr float kSlideOutSeconds = 0.2f;
constexpr float kFoldedScale = 0.2f;
constexpr int kBadgeTag = 104;
constexpr float kStampSeconds = 0.7f;
constexpr float kStampScale = 3;

} // namespace

Panel::Panel() {
    setVisible(false);
}

Sprite& Panel::addGround(std::string_view frameName) {
    ground_ = &addChild(Sprite::fromFrame(frameName), at(Layout::LEVEL_LAYER_BG_X, Layout::LEVEL_LAYER_BG_Y));
    return *ground_;
}

Sprite& Panel::addTitle(std::string_view frameName) {
    Sprite& title = addPicture(frameName, 1);
    LayoutUtils::inCentreTop(ground(), title, Layout::LEVEL_LAYER_TOP_GAP, 0);
    return title;
}

Sprite& Panel::addHighScoreBadge() {
    Sprite& badge = addPicture("new_highscore.png", kBadgeDepth);
    badge.setTag(kBadgeTag);
    badge.setVisible(false);
    LayoutUtils::onCentreTop(ground(), badge, 0, -5);
    return badge;
}

Sprite& Panel::addPicture(std::string_view frameName, int z) {
    return addChild(Sprite::fromFrame(frameName), z);
}

Label& Panel::addLabel(const char* font, std::string_view text, float scale) {
    Label& label = addChild(Label::withBitmapFont(font, text), kContentDepth);
    label.setScale(scale);
    return label;
}

Label& Panel::addCaption(const char* font, std::string_view key, float scale) {
    return addLabel(font, TextFactory::sharedInstance().get(key), scale);
}

MenuItem& Panel::addButton(std::shared_ptr<MenuItem> button) {
    // The menu is made along with the first button, and later buttons join the same one.
    if (!menu_) {
        menu_ = &addChild(Menu::create(), kContentDepth);
    }
    return menu_->addChild(std::move(button));
}

MenuItem& Panel::addButton(std::string_view stem, ButtonHandler handler) {
    return addButton(makeButton(stem, std::move(handler)));
}

void Panel::addFootButtons(std::shared_ptr<MenuItem> left, std::shared_ptr<MenuItem> middle,
                           std::shared_ptr<MenuItem> right) {
    constexpr int kUp = Layout::LEVEL_LAYER_BOTTOM_GAP;
    LayoutUtils::inLeftBottom(ground(), addButton(std::move(left)), Layout::LEVEL_LAYER_LEFT_GAP, kUp);
    LayoutUtils::inCentreBottom(ground(), addButton(std::move(middle)), kUp, 0);
    if (right) {
        LayoutUtils::inRightBottom(ground(), addButton(std::move(right)), Layout::LEVEL_LAYER_RIGHT_GAP, kUp);
    }
}

void Panel::park() {
    setPosition(kParkingPlace);
}

void Panel::slideIn(float seconds) {
    isSlidIn_ = true;
    setVisible(true);
    setTouchMode(TouchMode::Swallow);
    // Drops a slide out that is still under way. Its closing hide() would otherwise blank the
    // panel after it had come back.
    stopAllActions();
    runAction(moveTo(seconds, {}));
}

void Panel::slideOut() {
    isSlidIn_ = false;
    // Touches pass through from the start of the slide, while the panel is hidden only once it has
    // arrived below.
    setTouchMode(TouchMode::Off);
    stopAllActions();
    runAction(sequence(moveTo(kSlideOutSeconds, kParkingPlace), hide()));
}

void Panel::fold() {
    setScale(kFoldedScale);
}

void Panel::popUp(std::function<void()> whenUp) {
    setVisible(true);
    // Grows past full size in 0.3 s and settles in 0.2 s, so whenUp runs half a second after the
    // call. Without fold() before it, the panel would only swell from its full size.
    runAction(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.2f, 1.0f), call(std::move(whenUp))));
}

void Panel::stamp(Node& picture, Point offset, Point travel, float scale, std::function<void()> whenDown) {
    picture.setVisible(true);
    // The picture ends at its old position plus offset plus travel. An offset of (0, 300) with a
    // travel of (0, -300) brings it down exactly where it was laid out. Scaling and travel run
    // side by side for the same time, so whenDown comes as the picture reaches its final scale.
    picture.setPosition(picture.getPosition() + offset);
    picture.setScale(kStampScale);
    picture.runAction(scaleTo(kStampSeconds, scale));
    picture.runAction(sequence(moveBy(kStampSeconds, travel), call(std::move(whenDown))));
}

void Panel::showStarExploading(Point position) {
    addChild(ParticleSystem::create("effects/star_exploding.plist"), position, 1).setAutoRemoveOnFinish(true);
}

} // namespace drova
