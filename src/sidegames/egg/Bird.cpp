/*
 * Adds an egg sprite to a layer and lowers it by a share of the window's height per call.
 */
#include "sidegames/egg/Bird.h"

#include "sidegames/Basics.h"

namespace drova::egg {

namespace {
constexpr int kDepth = 100;
constexpr float kFallShareOfHeight = 0.004f;
} // namespace

Bird::Bird(Node& layer) : sprite_(layer.addChild(Sprite::fromFile("egg.png"), windowCentre(), kDepth)) {}

void Bird::Fall() {
    if (sprite_) {
        // In a window 500 high, each call lowers it by 2.
        sprite_->setPosition(
            {windowCentre().x, sprite_->getPosition().y - kFallShareOfHeight * windowSize().height});
    }
}

} // namespace drova::egg
