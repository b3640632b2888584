/*
 * Runs the enemy side of a game, from the first spawn to the result. A repeating timer rolls for
 * enemies with a rising chance, then stops and sends in the boss. Each frame, update tests the
 * enemies against the shots and the plane; a kill only marks the enemy and starts its explosion,
 * whose last step takes it off enemies_. The game ends when the boss has come and that list is
 * empty, or when the plane takes its last hit.
 */
#include "sidegames/plane/EnemyLayer.h"

#include "engine/actions/Actions.h"
#include "sidegames/Basics.h"
#include "sidegames/plane/GameScene.h"
#include "sidegames/plane/Screens.h"
#include "sidegames/plane/Tuning.h"

namespace drova::plane {

namespace {

// The order matches the tuning arrays, which init reads by the same index, so a new kind needs an
// entry in all three.
constexpr std::string_view kFramesByKind[] = {"enemy1.png", "enemy2.png", "enemy3.png"};
constexpr TimerKey kSpawnTimer = "addEnemySprite";
constexpr int kEnemyPoints = 100;
constexpr int kRammingDamage = 400;

constexpr float kWarningScale = 3;
constexpr int kWarningDepth = 128;
constexpr float kBossHeadroom = 200;
constexpr int kBossLegs = 10;
constexpr float kBossLegSeconds = 3;

/// Anywhere across the window, and above this fraction of its height.
Point randomPlaceAbove(double floor) {
    const double across = randomFraction();
    // A floor of 2/3 and a roll of 0.5 give 2/3 + 1/6, about 0.83 of the height.
    const double up = floor + (1 - floor) * randomFraction();
    return at(windowSize().width * across, windowSize().height * up);
}

/// A swoop through any part of the window that ends in its top third.
ActionPtr randomBossLeg() {
    const Point firstControl = randomPlaceAbove(0);
    const Point secondControl = randomPlaceAbove(0);
    return bezierTo(kBossLegSeconds, firstControl, secondControl, randomPlaceAbove(2.0 / 3));
}

} // namespace

bool EnemyLayer::init() {
    appearProbability_ = tuning::kFirstSpawnChance.read();
    deltaAppearProbability_ = tuning::kSpawnChanceStep.read();
    for (std::size_t i = 0; i < std::size(kFramesByKind); ++i) {
        kinds_.push_back(
            {kFramesByKind[i], tuning::kEnemyFlyTimes[i].read(), tuning::kEnemyHitPoints[i].read()});
    }
    startAddEnemy();
    scheduleUpdate();

    bossWarning_ = &addChild(Sprite::fromFrame("bossWarning.png"), windowCentre(), kWarningDepth);
    bossWarning_->setScale(kWarningScale);
    bossWarning_->setOpacity(0);
    return true;
}

void EnemyLayer::startAddEnemy() {
    schedule(kSpawnTimer, tuning::kSpawnInterval.read(), [this](float) { addEnemySprite(); });
}

void EnemyLayer::stopAddEnemy() {
    unschedule(kSpawnTimer);
}

void EnemyLayer::addEnemySprite() {
    if (randomFraction() < appearProbability_) {
        // Scales the roll to an index: 0.7 of three kinds is 2.1, which picks the third.
        const Kind& kind = kinds_[static_cast<std::size_t>(randomFraction() * kinds_.size())];
        Enemy& enemy = addEnemy(kind.frameName, kind.hitPoints);
        dropAcrossWindow(enemy, kind.flyTime, [this, &enemy] { enemyMoveFinished(enemy); });
    }
    appearProbability_ += deltaAppearProbability_;
    if (appearProbability_ > 1) {
        // Without this stop, each later tick would bring another boss.
        stopAddEnemy();
        setBossWarningOn();
        addBossSprite();
    }
}

Enemy& EnemyLayer::addEnemy(std::string_view frameName, int hitPoints) {
    return *enemies_.emplace_back(&addChild(std::make_shared<Enemy>(frameName, EnemyUserData(hitPoints))));
}

void EnemyLayer::setBossWarningOn() {
    bossWarning_->runAction(sequence(fadeIn(0.5f), fadeOut(1.5f), fadeIn(0.5f), fadeOut(2)));
}

void EnemyLayer::addBossSprite() {
    Enemy& boss = addEnemy("enemyBoss.png", tuning::kBossHitPoints.read());
    const Point top = windowAt(0.5f, 1);
    const float height = boss.getContentSize().height;
    const auto seconds = static_cast<float>(tuning::kBossEntranceTime.read());
    boss.setPosition(top + Point{0, height});
    // Ends with the boss's upper edge kBossHeadroom below the window's top. Killing the boss on
    // its way in stops the sequence, so bossStartMove never runs for a dying boss.
    boss.runAction(sequence(moveTo(seconds, top - Point{0, kBossHeadroom + height / 2}),
                            call([this] { bossStartMove(); })));
    boss_ = boss;
    bossAppeared_ = true;
}

void EnemyLayer::bossStartMove() {
    // The legs are drawn once and then repeat, a 30-second round. Each starts where the last one
    // ended, so the boss never jumps.
    std::vector<ActionPtr> legs;
    for (int leg = 0; leg < kBossLegs; ++leg) {
        legs.push_back(randomBossLeg());
    }
    boss_->runAction(repeatForever(sequence(std::move(legs))));
    game().getEnemyBulletLayer().bossStartShooting();
}

void EnemyLayer::update(float /*seconds*/) {
    if (isSkyClear()) {
        game().getEnemyBulletLayer().bossStopShooting();
        endGame();
        return;
    }
    // Looping over the list itself works because neither meeting erases an enemy; that waits for
    // the explosion to finish.
    for (Enemy* enemy : enemies_) {
        meetShots(*enemy);
        meetPlane(*enemy);
    }
}

void EnemyLayer::meetShots(Enemy& enemy) {
    BulletLayer& bullets = game().getBulletLayer();
    const std::vector<Shot*>& shots = bullets.getShots();
    // The index stays put after a hit, because the next shot moves into the retired one's slot. An
    // enemy that dies here uses up no more shots.
    for (std::size_t i = 0; i < shots.size() && !enemy.data.getIsDeleting();) {
        if (meet(*shots[i], enemy)) {
            damage(enemy, shots[i]->data.getDamage());
            showBossDamage();
            bullets.bulletMoveFinished(*shots[i]);
        } else {
            ++i;
        }
    }
}

void EnemyLayer::meetPlane(Enemy& enemy) {
    PlaneLayer& plane = game().getPlaneLayer();
    if (enemy.data.getIsDeleting() || !plane.isHitBy(enemy)) {
        return;
    }
    // The boss outlasts a ramming, so touching it costs the plane a hit every frame.
    damage(enemy, kRammingDamage);
    if (!plane.survivesHit()) {
        endGame();
    }
}

void EnemyLayer::damage(Enemy& enemy, int points) {
    if (enemy.data.isAliveUnderAttack(points)) {
        return;
    }
    // Also cancels the fall, whose own ending would otherwise retire the enemy during its
    // explosion.
    enemy.stopAllActions();
    enemy.data.setIsDeleting(true);
    enemy.runAction(sequence(explosion(), call([this, &enemy] { enemyMoveFinished(enemy); })));
    game().getControlLayer().addScoreBy(kEnemyPoints);
    if (&enemy == boss_.get()) {
        game().getEnemyBulletLayer().holdFire();
    }
}

void EnemyLayer::showBossDamage() {
    if (!boss_ || boss_->data.getIsDeleting()) {
        return;
    }
    // With 15000 points, the first broken picture shows below 10000 and the second below 5000.
    const int hp = boss_->data.getHP();
    const int third = tuning::kBossHitPoints.read() / 3;
    if (hp < third) {
        boss_->setSpriteFrame("enemyBossBrokenMore.png");
    } else if (hp > third && hp < 2 * third) {
        boss_->setSpriteFrame("enemyBossBroken.png");
    }
}

void EnemyLayer::endGame() {
    game().endSoon([this](float) { changeSceneCallBack(); });
}

void EnemyLayer::changeSceneCallBack() {
    // Win or loss is read when the delay runs out, not when endGame was called.
    game().showResult(isSkyClear());
}

} // namespace drova::plane
