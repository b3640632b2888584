/*
 * Drops gifts and hands out what they bring. Each gift falls until it leaves the window or update
 * finds it touching the plane; either way giftMoveFinished takes it off the field. A caught one
 * first raises the shots' level or enables the launch button, and leaves two fading notes behind.
 */
#include "sidegames/plane/UFOLayer.h"

#include "engine/actions/Actions.h"
#include "sidegames/Basics.h"
#include "sidegames/plane/GameScene.h"
#include "sidegames/plane/Tuning.h"

namespace drova::plane {

namespace {

struct GiftLook {
    std::string_view picture;
    std::string_view glow;
    std::string_view words;
};

// Indexed by the value of GiftKind, as flyTimes_ is, so the order of all three must agree.
constexpr GiftLook kLooksByKind[] = {
    {"bigBombGet.png", "getBigBomb1.png", "getBigBomb2.png"},
    {"bulletUpgrade.png", "bulletLevelUp1.png", "bulletLevelUp2.png"},
};
constexpr float kNoteScale = 2;

} // namespace

bool UFOLayer::init() {
    flyTimes_ = {tuning::kBombGiftFlyTime.read(), tuning::kUpgradeGiftFlyTime.read()};
    scheduleUpdate();
    return true;
}

void UFOLayer::addGiftSprite() {
    const GiftKind kind = randomFraction() < 0.5 ? GiftKind::BigBomb : GiftKind::BulletUpgrade;
    const auto index = static_cast<std::size_t>(kind);
    Gift& gift = addChild(std::make_shared<Gift>(kLooksByKind[index].picture, UFOUserData{kind}));
    gifts_.push_back(&gift);
    dropAcrossWindow(gift, flyTimes_[index], [this, &gift] { giftMoveFinished(gift); });
}

void UFOLayer::update(float /*seconds*/) {
    // Loops over a copy, because take erases the gift from gifts_ at once.
    for (Gift* gift : std::vector(gifts_)) {
        if (meet(*gift, game().getPlaneLayer().getMyPlane())) {
            take(*gift);
        }
    }
}

void UFOLayer::take(Gift& gift) {
    if (gift.data.getGiftKind() == GiftKind::BulletUpgrade) {
        game().getBulletLayer().setBulletLevelUP();
    } else {
        game().getControlLayer().setLaunchButtonEnable();
    }
    // Comes before the gift is retired, since it reads its kind and position. The notes are
    // children of the layer, so they outlast the gift.
    showAnnotation(gift);
    giftMoveFinished(gift);
}

void UFOLayer::showAnnotation(const Gift& gift) {
    // The glow comes and goes quickly; the words linger.
    const GiftLook& look = kLooksByKind[static_cast<std::size_t>(gift.data.getGiftKind())];
    // The glow is gone after 2.5 seconds, the words after 4.
    addNote(look.glow, gift.getPosition(), 0.5f, 2);
    addNote(look.words, gift.getPosition(), 1, 3);
}

void UFOLayer::addNote(std::string_view frameName, Point place, float secondsIn, float secondsOut) {
    Sprite& note = addChild(Sprite::fromFrame(frameName), place);
    note.setScale(kNoteScale);
    note.setOpacity(0);
    note.runAction(sequence(fadeIn(secondsIn), fadeOut(secondsOut)));
}

} // namespace drova::plane
