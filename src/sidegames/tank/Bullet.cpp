/*
 * Runs a shell as one sprite that is used again and again. Creation hides it on the map, fire()
 * puts it at its tank and starts the frame updates, and stopFire() ends them. The flying flag
 * guards both, so a second call in a row changes nothing.
 */
#include "sidegames/tank/Bullet.h"

#include "sidegames/tank/Tank.h"

namespace drova::tank {

namespace {
constexpr float kPixelsPerFrame = 2;
} // namespace

std::shared_ptr<Bullet> Bullet::createBulletWithTank(Tank& tank) {
    auto bullet = std::make_shared<Bullet>();
    bullet->initBulletWithTank(tank);
    tank.getTileMapInfo()->getTileMap()->addChild(bullet);
    return bullet;
}

void Bullet::initBulletWithTank(Tank& tank) {
    setSpriteFrame("bullet.png");
    owner_ = tank;
    setTileMapInfo(tank.getTileMapInfo());
    setVisible(false);
}

bool Bullet::fire() {
    if (flying_ || !owner_) {
        return false;
    }
    flying_ = true;
    setVisible(true);
    setPosition(owner_->getPosition());
    // It is judged before its first step, and must not strike from where its last flight ended.
    setMovedRect(getBoundingBox());
    for (const Course& course : kCourses) {
        if (course.heading == static_cast<int>(owner_->getRotation())) {
            // A tank facing right, at 90, gives a step of (2, 0) for each frame.
            step_ = course.step * kPixelsPerFrame;
        }
    }
    scheduleUpdate();
    return true;
}

bool Bullet::stopFire() {
    if (!flying_) {
        return false;
    }
    flying_ = false;
    setVisible(false);
    unscheduleUpdate();
    return true;
}

void Bullet::bulletBoom() {
    getTileMapInfo()->breakWalls(getBoundingBox());
}

void Bullet::update(float /*seconds*/) {
    // The box is shifted before the position changes; done afterwards, it would lie one step ahead
    // of the shell.
    setMovedRect(shifted(getBoundingBox(), step_));
    setPosition(getPosition() + step_);
    if (getTileMapInfo()->collisionTest(getBoundingBox())) {
        stopFire();
        // Stopping only hides the shell and leaves its place alone, so the walls are still broken
        // where it struck.
        bulletBoom();
    }
}

} // namespace drova::tank
