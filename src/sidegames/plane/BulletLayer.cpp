/*
 * Fires the plane's shots and the big bomb. A timer calls addBullet() until stopShooting(), and
 * both kinds of fire pass through launch(), which puts the shot in its level's batch, lists it and
 * sends it straight up. At the top bulletMoveFinished() retires it.
 */
#include "sidegames/plane/BulletLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "sidegames/Basics.h"
#include "sidegames/plane/GameScene.h"
#include "sidegames/plane/Tuning.h"

namespace drova::plane {

namespace {
constexpr std::string_view kFramesByLevel[] = {"bullet1.png", "bullet2.png", "bullet3.png", "bigBomb.png"};
constexpr int kTopLevel = 2;
constexpr int kBombLevel = 3;
constexpr int kBatchCapacity = 29;
constexpr float kPointsPerSecond = 1000;
constexpr TimerKey kFireTimer = "addBullet";

Size sizeOfLevel(int level) {
    return frameCache().get(kFramesByLevel[level])->rect.size;
}
} // namespace

bool BulletLayer::init() {
    damage_ = tuning::kShotDamage.read();
    // A batch draws from one texture, so each level gets its own, in the order by which launch()
    // picks them.
    for (const std::string_view frame : kFramesByLevel) {
        batches_.push_back(
            &addChild(SpriteBatchNode::create(frameCache().get(frame)->texture, kBatchCapacity)));
    }
    startShooting();
    return true;
}

void BulletLayer::startShooting() {
    schedule(kFireTimer, tuning::kShotInterval.read(), [this](float) { addBullet(); });
}

void BulletLayer::stopShooting() {
    unschedule(kFireTimer);
}

void BulletLayer::addBullet() {
    const Plane& plane = game().getPlaneLayer().getMyPlane();
    launch({damage_, level_}, plane.getPosition() + Point{0, plane.getContentSize().height});
}

void BulletLayer::launchBigBomb() {
    const BulletUserData bomb{tuning::kBombDamage.read(), kBombLevel};
    const Size size = sizeOfLevel(kBombLevel);
    // A missing picture has no width, and the row would never end.
    const int pitch = std::max(static_cast<int>(size.width), 1);
    // Runs up to one width past the window so that the right edge is covered: with a window of 480
    // and a picture of 100, six shots stand at 0 to 500.
    for (int x = 0; x < windowSize().width + size.width; x += pitch) {
        launch(bomb, at(x, -size.height / 2));
    }
}

void BulletLayer::launch(BulletUserData data, Point from) {
    const int level = data.getBulletLevel();
    Shot& shot = batches_[level]->addChild(std::make_shared<Shot>(kFramesByLevel[level], data), from);
    shots_.push_back(&shot);
    const float top = windowSize().height + sizeOfLevel(level).height / 2;
    // Time follows distance, so speed is the same from any height: 800 points take 0.8 seconds.
    // The goal is half a picture above the window, where the shot is out of sight.
    shot.runAction(sequence(moveTo((top - from.y) / kPointsPerSecond, {from.x, top}),
                            call([this, &shot] { bulletMoveFinished(shot); })));
}

void BulletLayer::setBulletLevelUP() {
    // Level 3 belongs to the bomb, so shots stop at 2, and their damage stops growing with them.
    if (level_ < kTopLevel) {
        ++level_;
        damage_ += tuning::kUpgradeDamage.read();
    }
}

} // namespace drova::plane
