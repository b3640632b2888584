/*
 * Switches the hole sprite between shut and open, with exitOpen_ set as soon as the opening
 * starts, so that repeated warnings do not restart the animation.
 */
#include "playfield/chain/ExitHole.h"

#include "engine/actions/Actions.h"
#include "model/AnimationFactory.h"

namespace drova {

void ExitHole::warn(bool isChainNear) {
    if (isChainNear == exitOpen_) {
        return;
    }
    exitOpen_ = isChainNear;
    if (isChainNear) {
        sprite_.runAction(
            sequence(animate(AnimationFactory::createDyingAnimation()), call([this] { spriteExitOpen(); })));
    } else {
        // Also cancels the pending spriteExitOpen call, which would otherwise show the hole open
        // again.
        sprite_.stopAllActions();
        sprite_.setSpriteFrame("die_001.png");
    }
}

void ExitHole::openAtOnce() {
    if (!exitOpen_) {
        exitOpen_ = true;
        spriteExitOpen();
    }
}

void ExitHole::close() {
    sprite_.stopAllActions();
    sprite_.runAction(animate(AnimationFactory::createDiedAnimation()));
}

void ExitHole::spriteExitOpen() {
    sprite_.setSpriteFrame("die_011.png");
}

} // namespace drova
