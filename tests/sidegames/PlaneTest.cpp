/*
 * Plays the plane side game through its own screens: the tests open it, drag the plane, tap
 * buttons by picture and read the outcome from the node tree. The fixture gives them the running
 * scene, so that a test can also call a layer directly to set up one moment. Settings go into the
 * store before the game is opened. Touches and taps run no frame, so a test steps the game
 * wherever a result needs time.
 */
#include "sidegames/plane/GameScene.h"
#include "support/GameTest.h"

namespace drova::plane {

namespace {

class PlaneGame : public GameTest {
protected:
    // The cast throws std::bad_cast when the root is another scene, so this and score() are only
    // for use while the game itself is running.
    GameScene& game() const { return dynamic_cast<GameScene&>(*driver().root()); }
    Plane& plane() const { return *findNode<Plane>(); }
    int score() const { return game().getControlLayer().getScore(); }
    bool isPlaying() const { return screenName() == "GameBackgroundLayer" && !director().isFading(); }

    // The finger goes down at the same point wherever the plane is; only the movement counts.
    void dragBy(Point movement) { drag({320, 500}, Point{320, 500} + movement); }

    /// A game in which no enemy comes by itself.
    void openQuietSky() {
        store().setFloat("probabilityOfBaseEnemyAppear", 0);
        store().setFloat("probabilityOfDeltaEnemyAppear", 0);
        open("plane");
    }

    /// One frame of a plain pilot, who stays low, lines up under a gift or the lowest enemy, and sidesteps
    /// what comes close.
    void pilot() {
        const Point place = plane().getPosition();
        const Node* target = nullptr;
        for (const Enemy* enemy : findAll<Enemy>()) {
            const float y = enemy->getPosition().y;
            // Enemies at a height of 300 or less are let go, as are those already being deleted.
            // Of the rest the lowest wins.
            if (!enemy->data.getIsDeleting() && y > 300 && (!target || y < target->getPosition().y)) {
                target = enemy;
            }
        }
        // A low gift takes the place of the enemy as target, since it is about to fall out of
        // reach.
        if (const Gift* gift = findNode<Gift>(); gift && gift->getPosition().y < 300) {
            target = gift;
        }
        float wanted = target ? target->getPosition().x - place.x : 0;
        for (const Node* bullet : findAll(byImage("enemyBulletSet.png"))) {
            if (distance(bullet->getPosition(), place) < 200) {
                // Ten times the offset turns even a near miss into a full sidestep: a bullet 3
                // points to the left gives 30, which is then cut to 7.
                wanted = 10 * (place.x - bullet->getPosition().x);
            }
        }
        // The most the pilot moves in a frame. A target 100 points away takes a step of 7, and one
        // 3 points away a step of 3, so he doesn't overshoot.
        constexpr float kThumbSpeed = 7;
        dragBy({std::clamp(wanted, -kThumbSpeed, kThumbSpeed), 0});
        step();
    }
};

TEST_F(PlaneGame, APlainPilotWinsInAboutTwoMinutesAndTheResultComesOnce) {
    open("plane");
    // The limit of 180 * 60 frames, three minutes at 60 a second, ends the loop if the game never
    // does.
    while (isPlaying() && driver().frame() < 180 * 60) {
        pilot();
    }
    EXPECT_GT(driver().frame(), 90 * 60);
    // Taken before the wait, because score() needs the game scene.
    const std::string points = std::to_string(score());
    waitForScreen("ResultBackgroundLayer", 2.1);
    ASSERT_TRUE(isShowing(byText("WIN!!!")));
    EXPECT_TRUE(isShowing(byText(points)));
    // A second result would start another fade within these five seconds.
    EXPECT_FALSE(runUntil([] { return director().isFading(); }, 5));

    tapButton("restartGameButton.png");
    waitForScreen("GameBackgroundLayer");
    EXPECT_EQ(score(), 0);
    expectClean();
}

TEST_F(PlaneGame, RammingLosesAndTheScreensLeadRoundToANewGame) {
    open("plane");
    // Farther than the window is high, so the plane ends at the top edge and stays there with no
    // more input.
    dragBy({0, 2000});
    ASSERT_TRUE(runUntil([&] { return screenName() == "ResultBackgroundLayer"; }, 180));
    EXPECT_TRUE(isShowing(byText("LOSE")));

    // The order matters: each button is on the screen that the tap before it led to.
    for (const auto& [button, screen] : {std::pair{"backToMenuButton.png", "WelcomeBackgroundLayer"},
                                         {"startGameButton.png", "SelectBackgroundLayer"},
                                         {"selectStartButton.png", "GameBackgroundLayer"}}) {
        tapButton(button);
        waitForScreen(screen);
    }
    EXPECT_EQ(plane().data.getHP(), 1000);
    expectClean();
    press(Key::Back);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(PlaneGame, ThePlaneStaysInTheWindowAndIgnoresDragsWhilePaused) {
    openQuietSky();
    dragBy({2000, 2000});
    // The limits differ: x may reach the full width of 640, while y stops one plane's height below
    // the top.
    EXPECT_EQ(plane().getPosition(), (Point{640, 1136 - plane().getContentSize().height}));
    tapButton("pauseButton.png");
    dragBy({-2000, -2000});
    EXPECT_EQ(plane().getPosition().x, 640);
    tapButton("startButton.png");
    dragBy({-2000, -2000});
    EXPECT_EQ(plane().getPosition(), Point{});
}

TEST_F(PlaneGame, GiftsFallOnFullThousandsAndGiveTwoUpgradesAndOneLaunch) {
    openQuietSky();
    const auto bombs = [&] { return findAll(byImage("bigBomb.png")).size(); };
    // Without a gift there is nothing to launch.
    tapButton("launchButton.png");
    EXPECT_EQ(bombs(), 0u);

    // 40 * 500 makes 20,000 points. Every second call completes a thousand, hence 20 gifts and not
    // 40.
    for (int half = 0; half < 40; ++half) {
        game().getControlLayer().addScoreBy(500);
    }
    ASSERT_EQ(findAll<Gift>().size(), 20u);
    for (Gift* gift : findAll<Gift>()) {
        // Without its fall, a gift stays on the plane until it is collected.
        gift->stopAllActions();
        gift->setPosition(plane().getPosition());
    }
    run(0.5);
    // Twenty gifts lead no further than the second upgrade.
    EXPECT_EQ(imageOf(*findNode<Shot>()), "bullet3.png");
    EXPECT_EQ(findNode<Shot>()->data.getDamage(), 200);

    // Both taps come before the next frame, and the second must add no bombs.
    tapButton("launchButton.png");
    tapButton("launchButton.png");
    EXPECT_EQ(bombs(), 11u);
    run(2);
    EXPECT_EQ(bombs(), 0u);
    expectClean();
}

TEST_F(PlaneGame, TheBossShowsItsDamageAndStopsFiringWhenDestroyed) {
    store().setInteger("HPOfEnemyBoss", 600);
    store().setInteger("FlytimeOfEnemyBossAppear", 0);
    store().setFloat("intervalOfAddEnemyBullet", 0.05f);
    openQuietSky();
    // From here on only the shots placed by hit() can reach the boss.
    game().getBulletLayer().stopShooting();
    game().getEnemyLayer().addBossSprite();
    step(2);
    Enemy& boss = *game().getEnemyLayer().getBossSprite();
    // Adds one shot, pins it to the boss and runs the single frame in which they collide.
    const auto hit = [&] {
        game().getBulletLayer().addBullet();
        findNode<Shot>()->stopAllActions();
        findNode<Shot>()->setPosition(boss.getPosition());
        step();
        return imageOf(boss);
    };
    // The 600 points last for six hits. The picture changes with the third and the fifth, and the
    // sixth, below, destroys the boss.
    for (const auto picture : {"enemyBoss.png", "enemyBoss.png", "enemyBossBroken.png", "enemyBossBroken.png",
                               "enemyBossBrokenMore.png"}) {
        EXPECT_EQ(hit(), picture);
    }
    hit();
    const auto bullets = [&] { return findAll(byImage("enemyBulletSet.png")).size(); };
    const std::size_t fired = bullets();
    EXPECT_GT(fired, 0u);
    // At 0.05 seconds between shots, 20 frames would be time for about six more.
    step(20);
    EXPECT_EQ(bullets(), fired);
    EXPECT_EQ(score(), 100);
}

TEST_F(PlaneGame, APlaneShotDownLosesEvenIfTheSkyClearsInTime) {
    store().setInteger("HPOfEnemyBoss", 1);
    openQuietSky();
    game().getEnemyLayer().addBossSprite();
    EnemyBulletLayer& fire = game().getEnemyBulletLayer();
    fire.bossStartShooting();
    Enemy& boss = *game().getEnemyLayer().getBossSprite();
    // Held on the plane, the boss releases its bullets right where they hit.
    boss.stopAllActions();
    boss.setPosition(plane().getPosition());
    for (int bullet = 0; bullet < 7; ++bullet) {
        fire.addBossBulletSet();
    }
    // An update of no time tests for hits before any bullet has moved away.
    fire.update(0);
    EXPECT_EQ(plane().data.getHP(), 0);

    // The bomb clears the last enemy after the plane is already down, and the result must still be
    // a loss.
    game().getBulletLayer().launchBigBomb();
    ASSERT_TRUE(runUntil([&] { return findNode<Enemy>() == nullptr; }, 0.9));
    waitForScreen("ResultBackgroundLayer");
    EXPECT_TRUE(isShowing(byText("LOSE")));
}

} // namespace

} // namespace drova::plane
