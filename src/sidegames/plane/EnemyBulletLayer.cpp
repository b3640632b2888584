/*
 * Runs the boss's fire. A timer adds bullets at the boss's place, each flies for a fixed time, and
 * update() tests them against the plane every frame. holdFire() stops only new bullets, so those
 * in flight can still hit; bossStopShooting() ends the hit test too.
 */
#include "sidegames/plane/EnemyBulletLayer.h"

#include "engine/actions/Actions.h"
#include "sidegames/Basics.h"
#include "sidegames/plane/GameScene.h"
#include "sidegames/plane/Tuning.h"

namespace drova::plane {

namespace {
constexpr TimerKey kFireTimer = "addBossBulletSet";
constexpr float kFlightSeconds = 2;
} // namespace

void EnemyBulletLayer::bossStartShooting() {
    schedule(kFireTimer, tuning::kBossShotInterval.read(), [this](float) { addBossBulletSet(); });
    scheduleUpdate();
}

void EnemyBulletLayer::holdFire() {
    unschedule(kFireTimer);
}

void EnemyBulletLayer::bossStopShooting() {
    holdFire();
    unscheduleUpdate();
}

void EnemyBulletLayer::addBossBulletSet() {
    const Enemy* boss = game().getEnemyLayer().getBossSprite();
    // The timer may fire when there is no boss; that round is skipped.
    if (!boss) {
        return;
    }
    Sprite& bullet = addChild(Sprite::fromFrame("enemyBulletSet.png"), boss->getPosition());
    bullets_.push_back(&bullet);
    // It may be aimed up to half a window beyond either side.
    const Point target =
        at(windowSize().width * (2 * randomFraction() - 0.5), -bullet.getContentSize().height / 2);
    // The flight time is fixed, so a bullet aimed far to the side flies faster than one going
    // straight down.
    bullet.runAction(
        sequence(moveTo(kFlightSeconds, target), call([this, &bullet] { bossBulletMoveFinished(bullet); })));
}

void EnemyBulletLayer::update(float /*seconds*/) {
    PlaneLayer& plane = game().getPlaneLayer();
    // Loops over a copy, because retiring a bullet changes the list.
    for (Sprite* bullet : std::vector(bullets_)) {
        if (!plane.isHitBy(*bullet)) {
            continue;
        }
        if (plane.survivesHit()) {
            bossBulletMoveFinished(*bullet);
        } else {
            // Ends the hit test at once, so later frames do not report the lost plane again before
            // the result shows.
            bossStopShooting();
            game().endSoon([this](float) { changeSceneCallBack(); });
        }
    }
}

void EnemyBulletLayer::changeSceneCallBack() {
    game().showResult(false);
}

} // namespace drova::plane
