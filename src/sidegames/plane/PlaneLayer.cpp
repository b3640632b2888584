/*
 * Moves the plane by the finger's steps and keeps count of its hits. The layers that find a
 * collision ask isHitBy first, then survivesHit, and end the game themselves when that returns
 * false.
 */
#include "sidegames/plane/PlaneLayer.h"

#include <algorithm>

#include "sidegames/Basics.h"
#include "sidegames/plane/GameScene.h"
#include "sidegames/plane/Screens.h"

namespace drova::plane {

namespace {
constexpr int kHitDamage = 200;
} // namespace

bool PlaneLayer::init() {
    setTouchMode(TouchMode::Share);
    plane_ = &addChild(std::make_shared<Plane>("myPlane.png", PlaneUserData(getInitHP())), windowAt(0.5f, 0));
    plane_->setAnchorPoint({0.5f, 0});
    plane_->setName("PLANE");
    return true;
}

void PlaneLayer::onTouchMoved(const Touch& touch) {
    if (director().isPaused()) {
        return;
    }
    const Point wanted = plane_->getPosition() + touch.delta();
    // The anchor is at the bottom centre, so the full height stays in the window while half the
    // width may pass a side.
    const float highest = windowSize().height - plane_->getContentSize().height;
    plane_->setPosition(
        {std::clamp(wanted.x, 0.0f, windowSize().width), std::min(std::max(wanted.y, 0.0f), highest)});
}

bool PlaneLayer::isHitBy(const Node& danger) const {
    return plane_->data.getHP() > 0 && meet(danger, *plane_);
}

bool PlaneLayer::survivesHit() {
    // At 200 a hit, the fifth takes the last of the 1000 points.
    const bool alive = plane_->data.isAliveUnderAttack(kHitDamage);
    game().getControlLayer().updateHPIndicator();
    if (!alive) {
        game().getBulletLayer().stopShooting();
        plane_->runAction(explosion());
    }
    return alive;
}

} // namespace drova::plane
