/*
 * Moves each living drifter one step left per frame and brings the others back, which keeps the
 * number of drifters constant.
 */
#include "sidegames/egg/Stream.h"

namespace drova::egg {

void Stream::update(float /*seconds*/) {
    for (Drifter* drifter : drifters_) {
        if (drifter->isAlive()) {
            drift(*drifter);
        } else {
            drifter->show();
        }
    }
}

void Stream::drift(Drifter& drifter) {
    drifter.setPosition(drifter.getPosition() - at(speed_, 0));
    if (drifter.getPosition().x < 0) {
        drifter.hide();
    } else if (player_ && drifter.isCollideWithPlayer(*player_.get())) {
        player_->hit();
        drifter.hide();
        // Stays set until the screen clears it, so two touches in one frame count as one.
        touched_ = true;
    }
}

} // namespace drova::egg
