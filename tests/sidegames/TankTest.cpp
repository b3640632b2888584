/*
 * Drives the tank side game with its on-screen paddle and checks movement, walls, shells and the
 * arrival of enemies. The fixture's constructor goes through the round chooser, so its tests begin
 * in a battle, while the chooser's own test starts from the plain GameTest. Where chance would
 * decide, a test moves an enemy into place and commands it directly.
 */
#include "sidegames/tank/CityScene.h"
#include "sidegames/tank/TankEntity.h"
#include "support/GameTest.h"

namespace drova::tank {

namespace {

constexpr std::string_view kFire = "paddle/fire.png";

class TankBattle : public GameTest {
protected:
    TankBattle() {
        open("tank");
        tapButton("paddle/btn_play.png");
        step();
    }

    // Found by picture, which stays the same when the tank turns, since turning changes the
    // rotation. A hidden player is found too.
    Tank& player() const { return static_cast<Tank&>(*findNode(byImage("player2U.png"))); }
    TileMapInfo& ground() const { return *player().getTileMapInfo(); }
    TileLayer& walls() const { return *ground().getTileMap()->getLayer("layer_0"); }
    Point paddle(std::string_view picture) const { return screenCentre(*findNode(byImage(picture))); }

    std::vector<Tank*> enemies() const {
        auto tanks = findAll<Tank>();
        std::erase(tanks, &player());
        return tanks;
    }

    // The press lasts for exactly this many frames: touching down and letting go run none
    // themselves.
    void hold(std::string_view picture, int frames) {
        driver().touchDown(paddle(picture));
        step(frames);
        driver().touchUp(paddle(picture));
    }

    /// The first enemy, moved into the player's bay.
    Tank& enemyAt(Point place, float heading) {
        // Enemies come with time, and front() needs at least one, so this waits up to 30 seconds
        // for it.
        runUntil([&] { return !enemies().empty(); });
        Tank& enemy = *enemies().front();
        enemy.setPosition(place);
        enemy.setRotation(heading);
        return enemy;
    }
};

using TankChooser = GameTest;

TEST_F(TankChooser, TheRoundWrapsBothWays) {
    open("tank");
    // The chooser begins at round 1. One step back wraps to 20, and two steps forward go over 1 to
    // 2.
    tapButton("paddle/btn_rewind.png");
    EXPECT_TRUE(isShowing(byText("20")));
    tapButton("paddle/btn_fast_forward.png");
    tapButton("paddle/btn_fast_forward.png");
    EXPECT_TRUE(isShowing(byText("2")));
    expectClean();
}

TEST_F(TankBattle, ATankThatOpensWithAShotStaysPutBreaksTheWallAndDrivesThrough) {
    const Point start = player().getPosition();
    const Cell wall{7, 32};
    ASSERT_NE(walls().getTileGid(wall), 0u);
    // Long enough to shoot the wall cell away; a gid of 0 means that no tile is left there.
    hold(kFire, 110);
    EXPECT_EQ(player().getPosition(), start);
    EXPECT_EQ(walls().getTileGid(wall), 0u);

    hold("paddle/top.png", 130);
    // The tank covers one point a frame, so 130 frames give 130 points. These five frames show
    // that it stops once the paddle is released.
    step(5);
    EXPECT_NEAR(player().getPosition().y, start.y + 130, 0.01);
    expectClean();
}

TEST_F(TankBattle, ASolidWallTurnsATankAndSwallowsAShell) {
    hold("paddle/left.png", 20);
    EXPECT_EQ(player().getRotation(), 270);
    // The tank's left side comes to rest against column 6, whose right edge is at 7 * 16 = 112.
    // The tolerance allows for one step of a point.
    EXPECT_NEAR(player().getBoundingBox().minX(), 7 * 16, 1.01);
    hold(kFire, 1);
    step(20);
    EXPECT_FALSE(player().getBullet()->getFlyState());
    EXPECT_NE(walls().getTileGid({6, 37}), 0u);
}

TEST_F(TankBattle, TheEdgesOfTheMapBlock) {
    const Size map = ground().getTileMap()->getContentSize();
    // The box is 8 x 8 and x, y is its lower left corner. It may touch the left edge of the map,
    // but on the other three sides touching already counts as blocked: at height - 8 its top is
    // level with the map's.
    const auto blocked = [&](float x, float y) { return ground().collisionTest({{x, y}, {8, 8}}); };
    EXPECT_FALSE(blocked(0, map.height - 9));
    EXPECT_TRUE(blocked(-1, map.height - 9));
    EXPECT_TRUE(blocked(0, map.height - 8));
    EXPECT_TRUE(blocked(map.width - 8, map.height - 9));
    EXPECT_FALSE(blocked(map.width / 2, 1));
    EXPECT_TRUE(blocked(map.width / 2, 0));
}

TEST_F(TankBattle, ATankFlushWithTheMapsEdgeDrivesAlongItBothWays) {
    const Point start{20, 560};
    player().setPosition(start);
    hold("paddle/left.png", 10);
    for (const auto& [picture, y] :
         {std::pair{"paddle/buttom.png", start.y - 10}, {"paddle/top.png", start.y}}) {
        hold(picture, 10);
        // Six of the ten frames to the left take x from 20 to 14, where the wall of the map stops
        // the tank. Driving down and up again must leave x at 14.
        EXPECT_EQ(player().getPosition(), (Point{14, y})) << picture;
    }
}

TEST_F(TankBattle, EnemiesEnterLeftMiddleAndRightAndNeverExceedFour) {
    for (const auto& [picture, x] :
         {std::pair{"normalU.png", 16}, {"speedU.png", 176}, {"armor1U.png", 336}}) {
        ASSERT_TRUE(runUntil([&] { return findNode(byImage(picture)); }, 2.1));
        // The newest tank is last in the list, so this is the one that has just entered.
        const Tank& enemy = *enemies().back();
        EXPECT_NEAR(enemy.getPosition().x, x, 0.01);
        EXPECT_FALSE(ground().collisionTest(enemy.getBoundingBox()));
    }
    // Ten more seconds bring only a fourth enemy.
    run(10);
    EXPECT_EQ(enemies().size(), 4u);
}

TEST_F(TankBattle, AShellDestroysAnEnemyWhoseOwnShellFliesOn) {
    // A single frame turns the player to the right, towards the enemy.
    hold("paddle/right.png", 1);
    Tank& enemy = enemyAt({160, 16}, 90);
    // Taken now, because the enemy is gone when its shell is looked at.
    Bullet& orphan = *enemy.getBullet();
    // The enemy faces away and fires first, so its shell is clear of the player's.
    enemy.command(ORDER_FIRE);
    hold(kFire, 1);
    ASSERT_TRUE(runUntil([&] { return enemies().empty(); }, 0.5));
    EXPECT_FALSE(player().getBullet()->getFlyState());
    EXPECT_TRUE(orphan.getFlyState());
    EXPECT_TRUE(runUntil([&] { return !orphan.getFlyState(); }, 1));
    // With its tank destroyed, a shell that has ended its flight can't be fired again.
    EXPECT_FALSE(orphan.fire());
}

TEST_F(TankBattle, ShellsCancelEachOtherAndOneThatGetsThroughHidesThePlayer) {
    hold("paddle/right.png", 1);
    Tank& enemy = enemyAt({220, 16}, 270);
    enemy.command(ORDER_FIRE);
    hold(kFire, 1);
    // The tanks face each other, so the shells meet halfway and both end.
    ASSERT_TRUE(runUntil([&] { return !player().getBullet()->getFlyState(); }, 0.5));
    EXPECT_FALSE(enemy.getBullet()->getFlyState());
    EXPECT_TRUE(player().isVisible());

    // New shells start from the tanks, not from where the last two met.
    enemy.command(ORDER_FIRE);
    hold(kFire, 1);
    // Taking back the player's shell leaves nothing to stop the enemy's. The player hit by it is
    // hidden, not removed.
    EXPECT_TRUE(player().getBullet()->stopFire());
    EXPECT_TRUE(runUntil([&] { return !player().isVisible(); }, 1));
}

TEST_F(TankBattle, AnEnemyCannotDriveIntoThePlayer) {
    Tank& enemy = enemyAt(player().getPosition() + Point{40, 0}, 270);
    // The enemy starts 40 points to the right, heading left, and must report a block before the
    // two boxes overlap.
    ASSERT_TRUE(runUntil([&] { return enemy.getBlock(); }, 0.3));
    EXPECT_FALSE(enemy.getBoundingBox().intersects(player().getBoundingBox()));
}

TEST_F(TankBattle, AnEntityTakesOneStepForEachOrderAndIsBornAtItsStoredPlace) {
    const auto entity = TankEntity::createTankWithTankType("normalU.png", ground());
    entity->setXY(176, 40);
    // The stored place takes effect only when this order is carried out by an update.
    entity->setOrder(OORDER_BORN);
    entity->update(0);
    // The two kinds of order are separate enums, so the value has to be cast.
    entity->setOrder(static_cast<oenumOrder>(ORDER_RIGHT));
    entity->move(0, 0);
    entity->update(0);
    // The first update used up the order, so this one must not move the tank: x goes from 176 to
    // 177, not 178.
    entity->update(0);
    EXPECT_EQ(entity->getPosition(), (Point{177, 40}));
    EXPECT_EQ(entity->getOrder(), OORDER_NONE);
}

} // namespace

} // namespace drova::tank
