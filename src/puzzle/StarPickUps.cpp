/*
 * Takes each star from its appearance on the field to its slot over the level bar. The bar's
 * percentage brings a star out; a ball collects it or its time runs out, and both ends go through
 * sendToSlot, which records the outcome. A star's sprite pointer is set only while it can still be
 * taken, and isDone keeps it from coming back.
 */
#include "puzzle/StarPickUps.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "frontend/Screen.h"
#include "model/AnimationFactory.h"
#include "playfield/Depths.h"
#include "playfield/screen/FrameLayer.h"
#include "services/AudioManager.h"
#include "services/GameUtils.h"

namespace drova {

namespace {

constexpr int kPercentForEachStar = 25;
constexpr int kLifeSeconds = 10;
constexpr int kPointsForStar = 300;

Rect boxOf(const Node& node) {
    return Rect::around(node.getPosition(), node.getContentSize());
}

} // namespace

void StarPickUps::addSlots() {
    for (Star& star : stars_) {
        star.slot = &field_.addChild(Sprite::fromFrame("star_black.png"), hudIconPlace(star.number - 1),
                                     depth::kStarSlot);
    }
}

void StarPickUps::showThoseDue(float barPercent) {
    for (Star& star : stars_) {
        // The marks are 25, 50 and 75 percent, and the bar must be past them: exactly 25 shows
        // nothing.
        const bool isDue = barPercent > static_cast<float>(kPercentForEachStar * star.number);
        if (isDue && !star.sprite && !star.isDone && !starPoints_.empty()) {
            show(star);
        }
    }
}

void StarPickUps::show(Star& star) {
    // The three stars share out the first three points between them.
    const int lastChoice = std::min(kCount - star.number, static_cast<int>(starPoints_.size()) - 1);
    // With five points, star 1 picks from indexes 0 to 2, star 2 from 0 to 1, and star 3 takes
    // index 0. The list must not be empty, which showThoseDue checks.
    const auto point = starPoints_.begin() + (lastChoice > 0 ? GameUtils::random(0, lastChoice) : 0);

    Sprite& sprite = field_.addChild(Sprite::fromFrame("large_star.png"), screenCentre(), depth::kStar);
    sprite.setTag(star.number);
    sprite.setScale(3);
    sprite.runAction(scaleTo(0.8f, 1));
    sprite.runAction(
        sequence(moveTo(0.7f, centreFromTopLeft(*point, sprite)), call([&star] { star.hasArrived = true; })));
    sprite.runAction(repeatForever(animate(AnimationFactory::createCoinAnimation())));

    // Erasing invalidates the iterator, so this comes after the move has read the point.
    starPoints_.erase(point);
    star.sprite = &sprite;
    star.shownTime = wallClock().now();
}

bool StarPickUps::collectWith(const Ball& ball) {
    if (isClosed_) {
        return false;
    }
    const auto star = std::ranges::find_if(stars_, [&](const Star& each) {
        // A star still flying to its point cannot be taken.
        return each.sprite && each.hasArrived && boxOf(*each.sprite).intersects(boxOf(ball));
    });
    if (star == stars_.end()) {
        return false;
    }
    AudioManager::playStar();
    field_.effects().showRing(ball.type, star->sprite->getPosition());
    field_.showScore(kPointsForStar, star->sprite->getPosition());
    sendToSlot(*star, true);
    return true;
}

void StarPickUps::breakThoseOverdue() {
    for (Star& star : stars_) {
        if (star.sprite && wallClock().now() - star.shownTime >= kLifeSeconds) {
            sendToSlot(star, false);
        }
    }
}

void StarPickUps::sendToSlot(Star& star, bool isCollected) {
    // Cleared at once, so that during its flight to the slot the star can be neither hit nor
    // broken again.
    Sprite& sprite = *std::exchange(star.sprite, nullptr);
    star.isDone = true;
    // Recorded before the animation ends, so a result saved meanwhile already includes this star.
    collectedStars_[star.number] = isCollected;

    const auto arrive = [&sprite, &star, isCollected] {
        isCollected ? starMoveFinished(sprite) : starBrokenMoveFinished(sprite, star);
    };
    sprite.runAction(sequence(delay(0.2f), pulse(0.2f, 1.2f)));
    sprite.runAction(sequence(moveTo(1, star.slot->getPosition()), call(arrive)));
}

void StarPickUps::starMoveFinished(Sprite& sprite) {
    // The coin animation repeats for ever and would replace the frame set next.
    sprite.stopAllActions();
    sprite.setSpriteFrame("star_001.png");
}

void StarPickUps::starBrokenMoveFinished(Sprite& sprite, Star& star) {
    sprite.stopAllActions();
    sprite.setSpriteFrame("star_broken.png");
    // The broken star stays in the slot's place, so the empty slot goes.
    std::exchange(star.slot, nullptr)->removeFromParent();
}

} // namespace drova
