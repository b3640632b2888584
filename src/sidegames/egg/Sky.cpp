/*
 * Sets up two panel pairs side by side, scrolls them left and fades the night pieces in and out.
 * The day panels lie beneath and are not faded, so changing the night alone shows or covers them.
 * The moon joins the list of night pieces but not the panels, so it fades with the night and does
 * not scroll.
 */
#include "sidegames/egg/Sky.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "sidegames/Basics.h"

namespace drova::egg {

namespace {
constexpr int kDayDepth = 0;
constexpr int kNightDepth = 1;
constexpr float kDuskSeconds = 2;
} // namespace

void Sky::addTo(Node& screen) {
    for (bool second = false; auto& [night, day] : panels_) {
        const Point place = windowAt(second ? 1.5f : 0.5f, 0.5f);
        night = &screen.addChild(Sprite::fromFile("star.png"), place, kNightDepth);
        day = &screen.addChild(Sprite::fromFile("day.png"), place, kDayDepth);
        night->setFlippedX(second);
        day->setFlippedX(second);
        nightPieces_.push_back(night);
        second = true;
    }
}

void Sky::addMoonTo(Node& screen) {
    nightPieces_.push_back(
        &screen.addChild(Sprite::fromFile("moon.png"), windowAt(0.875f, 0.75f), kNightDepth));
}

void Sky::scroll(int step) {
    for (const auto& [night, day] : panels_) {
        const float width = night->getContentSize().width;
        Point place = night->getPosition();
        place.x = std::trunc(place.x) - static_cast<float>(step);
        // At this point the panel has just left on the left side. One 800 wide wraps at -400 and
        // goes to 1200, next to its partner centred at 400.
        if (place.x <= -width / 2) {
            place.x = std::trunc(1.5f * width);
        }
        night->setPosition(place);
        // The night panel's place drives both, so a pair cannot drift apart.
        day->setPosition(place);
    }
}

void Sky::setDay(bool day) {
    // Repeating the same value starts nothing, so a fade under way is left alone.
    if (day != day_) {
        day_ = day;
        day ? fadeNightOut() : fadeNightIn();
    }
}

void Sky::fadeNightOut() {
    for (Sprite* piece : nightPieces_) {
        piece->runAction(fadeOut(kDuskSeconds));
    }
}

void Sky::fadeNightIn() {
    for (Sprite* piece : nightPieces_) {
        piece->runAction(fadeIn(kDuskSeconds));
    }
}

} // namespace drova::egg
