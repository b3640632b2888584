/*
 * Plays the enemy side and settles hits for both. Each frame may add a tank, then gives every
 * enemy its orders, judges the planned boxes, and only then moves the enemies and the player. The
 * list of enemies runs from oldest to newest, and that order decides who gives way and which shell
 * counts first.
 */
#include "sidegames/tank/EnemyAI.h"

#include <algorithm>

#include "engine/core/Shared.h"
#include "sidegames/Basics.h"

namespace drova::tank {

namespace {

// The index of a kind also picks its spawn point, so this list and spawnPoints_ must keep the same
// length.
constexpr std::array<std::string_view, 3> kKinds{"normalU.png", "speedU.png", "armor1U.png"};
constexpr std::size_t kMostEnemies = 4;
constexpr float kSpawnSeconds = 2;
constexpr float kReloadSeconds = 1;
constexpr float kFacingDown = 180;
/// Just short of four, so a blocked tank turns left a little less often than any other way.
constexpr double kTurnChoices = 3.8;

/// Runs on from one battlefield to the next.
struct SpawnTimer {
    float seconds = 0;
};

bool isFlyingInto(const Bullet& shell, const Rect& box) {
    // A waiting shell keeps the box of its last flight, so the box means something only while the
    // shell is flying.
    return shell.getFlyState() && EnemyAI::IsRectIntersect(shell.getMovedRect(), box);
}

} // namespace

std::unique_ptr<EnemyAI> EnemyAI::createEnemyAIWithTank(std::shared_ptr<Tank> player) {
    auto ai = std::make_unique<EnemyAI>();
    ai->initEnemyAIWithTank(std::move(player));
    return ai;
}

void EnemyAI::initEnemyAIWithTank(std::shared_ptr<Tank> player) {
    player_ = std::move(player);
    const TileMap& map = *player_->getTileMapInfo()->getTileMap();
    const Size size = map.getContentSize();
    const Size tile = map.getTileSize();
    const float top = size.height - tile.height;
    spawnPoints_ = {{{tile.width, top}, {size.width / 2, top}, {size.width - tile.width, top}}};
}

void EnemyAI::update(float seconds) {
    addTank(seconds);
    tankAction(seconds);
}

void EnemyAI::addTank(float seconds) {
    float& timer = Shared<SpawnTimer>::get().seconds;
    timer += seconds;
    if (timer < kSpawnSeconds) {
        return;
    }
    // The timer restarts even when the field is full. A place that falls free is therefore filled
    // at the end of the running interval, not at once.
    timer = 0;
    if (enemies_.size() >= kMostEnemies) {
        return;
    }
    // The first three places go by count: with one enemy standing, kind 1 comes next. With three
    // standing the kind is drawn from 0 to 3, and 3 folds back to 0, so the first kind has two of
    // the four chances.
    const std::size_t kind = enemies_.size() < kKinds.size()
                                 ? enemies_.size()
                                 : static_cast<std::size_t>(randomFraction() * kMostEnemies) % kKinds.size();
    auto enemy = Tank::createTankWithTankType(kKinds[kind], *player_->getTileMapInfo());
    enemy->setPosition(spawnPoints_[kind]);
    enemy->setRotation(kFacingDown);
    enemies_.push_back(std::move(enemy));
}

void EnemyAI::tankAction(float seconds) {
    for (const auto& enemy : enemies_) {
        enemy->command(orderOfHeading(enemy->getRotation()));
        enemy->setBulletDelta(enemy->getBulletDelta() + seconds);
        // The reload count returns to zero only when the shot is accepted. A refused shot is tried
        // again on the next frame.
        if (enemy->getBulletDelta() > kReloadSeconds && enemy->command(ORDER_FIRE)) {
            enemy->setBulletDelta(0);
        }
    }
    collisionTest();
    move();
}

void EnemyAI::collisionTest() {
    // Shells that meet are stopped first, so neither can go on to hit a tank in the same frame.
    blockMeetingTanks();
    cancelMeetingShells();
    destroyEnemyHit();
    hidePlayerIfHit();
}

void EnemyAI::blockMeetingTanks() {
    auto tanks = enemies_;
    // The player joins the copied list last and so ranks as the youngest, giving way to every
    // enemy. If both plan to enter one gap, the enemy is tested against the player's present hull
    // and may go, while the player is tested against the enemy's planned box and is blocked.
    tanks.push_back(player_);
    for (std::size_t a = 0; a < tanks.size(); ++a) {
        for (std::size_t b = 0; b < tanks.size(); ++b) {
            // The older tank has the right of way. Two that already overlap are free to part.
            const Rect other = b < a ? tanks[b]->getMovedRect() : tanks[b]->getHull();
            if (a != b && IsRectIntersect(tanks[a]->getMovedRect(), other) &&
                !IsRectIntersect(tanks[a]->getHull(), other)) {
                tanks[a]->setBlock(true);
            }
        }
    }
}

void EnemyAI::cancelMeetingShells() {
    Bullet& shell = *player_->getBullet();
    if (!shell.getFlyState()) {
        return;
    }
    if (Bullet* other = enemyShellMeeting(shell.getMovedRect())) {
        other->stopFire();
        shell.stopFire();
    }
}

void EnemyAI::destroyEnemyHit() {
    Bullet& shell = *player_->getBullet();
    // The search ends at the oldest enemy struck, so one shell destroys at most one tank, even
    // where two overlap.
    const auto hit = std::ranges::find_if(
        enemies_, [&](const auto& enemy) { return isFlyingInto(shell, enemy->getMovedRect()); });
    if (hit != enemies_.end()) {
        (*hit)->remove();
        // Erasing ends the iterator, so the tank has to be removed before this.
        enemies_.erase(hit);
        shell.stopFire();
    }
}

void EnemyAI::hidePlayerIfHit() {
    if (Bullet* shell = enemyShellMeeting(player_->getMovedRect())) {
        player_->setVisible(false);
        shell->stopFire();
    }
}

Bullet* EnemyAI::enemyShellMeeting(const Rect& box) const {
    for (const auto& enemy : enemies_) {
        if (isFlyingInto(*enemy->getBullet(), box)) {
            return enemy->getBullet();
        }
    }
    return nullptr;
}

void EnemyAI::move() {
    player_->move();
    for (const auto& enemy : enemies_) {
        if (enemy->getBlock()) {
            // A fraction of 0.3 gives 1.14, cut to 1, which is right; 0.95 gives 3.61, cut to 3,
            // which is left. The draw may return the old heading. The new one becomes a driving
            // order in the next frame's tankAction().
            const Course& course = kCourses[static_cast<int>(randomFraction() * kTurnChoices)];
            enemy->setRotation(static_cast<float>(course.heading));
        }
        enemy->move();
    }
}

} // namespace drova::tank
