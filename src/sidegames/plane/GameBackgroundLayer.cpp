/*
 * Scrolls the ground without end by moving the lower copy and hanging the upper one on its top
 * edge.
 */
#include "sidegames/plane/GameBackgroundLayer.h"

#include "sidegames/plane/Screens.h"

namespace drova::plane {

namespace {
constexpr std::string_view kLand = "img_bg_1.jpg";
constexpr float kStep = 1;
/// Keeps a seam from showing between the copies.
constexpr float kOverlap = 1;
} // namespace

bool GameBackgroundLayer::init() {
    lower_ = &addGround(*this, kLand);
    upper_ = &addGround(*this, kLand);
    scheduleUpdate();
    return true;
}

void GameBackgroundLayer::update(float /*seconds*/) {
    lower_->setPosition(lower_->getPosition() - Point{0, kStep});
    upper_->setPosition({0, lower_->getBoundingBox().maxY() - kOverlap});
    // The lower copy jumps to where the upper one has just arrived; the same picture hides the
    // change.
    if (upper_->getPosition().y < 0) {
        lower_->setPosition({});
    }
}

} // namespace drova::plane
