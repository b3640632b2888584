/*
 * Shows, hides and repositions a drifting sprite, doing nothing while no sprite is bound.
 */
#include "sidegames/egg/Drifter.h"

#include "sidegames/Basics.h"

namespace drova::egg {

namespace {
// Reset draws x from 800 up to 3800 and y from 0 up to 400.
constexpr Rect kWaitingArea{{800, 0}, {3000, 400}};
} // namespace

void Drifter::show() {
    if (getSprite()) {
        setVisible(true);
        alive_ = true;
    }
}

void Drifter::hide() {
    if (getSprite()) {
        setVisible(false);
        reset();
        alive_ = false;
    }
}

void Drifter::reset() {
    if (getSprite()) {
        const double across = randomFraction() * kWaitingArea.size.width;
        const double up = randomFraction() * kWaitingArea.size.height;
        setPosition(kWaitingArea.origin + at(across, up));
    }
}

// Compares bounding boxes only; neither alive_ nor visibility is consulted.
bool Drifter::isCollideWithPlayer(const Player& player) const {
    return getBoundingBox().intersects(player.getBoundingBox());
}

} // namespace drova::egg
