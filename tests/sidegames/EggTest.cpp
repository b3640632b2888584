/*
 * Plays the egg side games frame by frame through keys and buttons, and checks movement, clock,
 * score, collisions and saving. EggGame holds the shared tools: fly() passes time without
 * collisions, meet() forces one, and movementOver() measures travel. Runner and Dodge each open
 * their own game in the constructor, so a test begins with play under way. Many tests stop exactly
 * on the hour, because a change tied to the clock could repeat on every frame while the clock
 * stands still.
 */
#include <gmock/gmock.h>

#include "sidegames/egg/Bird.h"
#include "sidegames/egg/GameOverScene.h"
#include "sidegames/egg/SpringManager.h"
#include "sidegames/egg/TollgateScene.h"
#include "sidegames/egg/flappyScene.h"
#include "support/GameTest.h"

namespace drova::egg {

namespace {

// A game minute lasts two frames, so eight hours take 960 frames.
constexpr int kFramesPerHour = 120;

class EggGame : public GameTest {
protected:
    Player& egg() const { return *findNode<Player>(); }
    std::string reading(std::string_view widget) const {
        return findNode<UiLayout>()->text(widget).getString();
    }
    bool isOver() const { return isShowing(byText("Game Over!")); }
    bool isWhollyOnScreen() const {
        const Rect box = egg().getBoundingBox();
        const Size screen = director().getWinSize();
        // Touching an edge of the screen still counts as being on it.
        return box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= screen.width &&
               box.maxY() <= screen.height;
    }

    /// Runs frames in which nothing drifts into the egg.
    void fly(int frames) {
        const auto drifters = findAll<Drifter>();
        for (int frame = 0; frame < frames; ++frame) {
            for (Drifter* drifter : drifters) {
                // The drifters move in every step, so they are put back before each one, beyond
                // the right edge of the 640 wide screen.
                drifter->setPosition({700, 200});
            }
            step();
        }
    }

    /// Puts a drifter of each kind on the egg, and runs until the screen has heard of it.
    template <class... Kinds>
    void meet() {
        (findNode<Kinds>()->setPosition(egg().getPosition()), ...);
        step(2);
    }

    Point movementOver(int frames) {
        const Point before = egg().getPosition();
        fly(frames);
        return egg().getPosition() - before;
    }
};

class Runner : public EggGame {
protected:
    Runner() {
        open("egg");
        tapButton("Play Button.png");
        waitForScreen("flappyScene");
        tapButton("restart.png");
        step();
    }

    bool isFlipped() const { return isShowing(byImage("up.png")); }
};

TEST_F(Runner, TheControlsFlipAtEightAndBackAtTwoAndTheDashesReturn) {
    // Stops one frame short of eight, so that the dash below is spent before the hour restores it.
    fly(8 * kFramesPerHour - 1);
    EXPECT_EQ(egg().getPosition().y, 19);
    press(Key::F);
    EXPECT_FALSE(isFlipped());

    fly(1);
    EXPECT_EQ(reading("hour") + ':' + reading("minute"), "8:0");
    // The runner scores one point a game minute: 8 x 60 = 480.
    EXPECT_EQ(reading("curScore"), "480");
    EXPECT_EQ(reading("flashtimes"), "3");
    EXPECT_TRUE(isFlipped());
    // Once flipped, the egg rises by 4 a frame when left alone, and holding Space pushes it down
    // by 3 a frame.
    EXPECT_EQ(movementOver(20).y, 80);
    driver().keyDown(Key::Space);
    EXPECT_EQ(movementOver(20).y, -60);
    EXPECT_EQ(findNode(byImage("star.png"))->getOpacity(), 0);

    // Forty frames have passed since eight, so this ends exactly six hours after it, at two in the
    // afternoon.
    fly(6 * kFramesPerHour - 40);
    EXPECT_FALSE(isFlipped());
    // fly() puts the cloud at 700 before each step, so the difference is the drift of a single
    // frame.
    EXPECT_EQ(findNode<Monster>()->getPosition().x, 700 - 3) << "clouds are faster past 500 points";
    expectClean();
}

TEST_F(Runner, DashesAreCountedAndStopAtTheirBounds) {
    // There is no room behind the starting place, so this dash back does nothing.
    press(Key::B);
    EXPECT_EQ(egg().getPosition().x, 100);
    // A third dash on would carry the egg past the right edge, so it waits for a dash back.
    const std::vector<std::pair<Key, float>> dashes{{Key::F, 300}, {Key::F, 500}, {Key::F, 500},
                                                    {Key::B, 300}, {Key::F, 500}, {Key::F, 500}};
    for (const auto& [key, x] : dashes) {
        press(key);
        EXPECT_EQ(egg().getPosition().x, x);
        EXPECT_TRUE(isWhollyOnScreen());
    }
    fly(1);
    // The two readings are joined: no dashes on and two back remain. Three dashes on moved the
    // egg, and the refused one was not charged, or the fifth key press could not have reached 500.
    EXPECT_EQ(reading("flashtimes") + reading("backtimes"), "02");
}

TEST_F(Runner, APauseOnTheHourFlipsOnlyOnce) {
    fly(8 * kFramesPerHour);
    tapButton("egg/pause.png");
    // The flip is a toggle, so a repeat on any paused frame would show at once; that is why each
    // frame is checked.
    for (int frame = 0; frame < 15; ++frame) {
        fly(1);
        ASSERT_TRUE(isFlipped());
    }
    EXPECT_EQ(reading("curScore"), "480");
    tapButton("egg/pause.png");
    fly(4);
    // Four frames after the pause are two game minutes, so the score goes from 480 to 482.
    EXPECT_EQ(reading("curScore"), "482");
    EXPECT_TRUE(isFlipped());
}

TEST_F(Runner, AGameThatEndsOnTheHourFlipsNoMore) {
    fly(8 * kFramesPerHour);
    tapButton("egg/pause.png");
    // The collision ends the game even while it is paused. Lifting the pause afterwards must not
    // start the clock or flip the controls again.
    meet<Monster>();
    ASSERT_TRUE(isOver());
    fly(12);
    tapButton("egg/pause.png");
    for (int frame = 0; frame < 15; ++frame) {
        fly(1);
        ASSERT_TRUE(isFlipped());
    }
    EXPECT_EQ(reading("hour") + ':' + reading("minute"), "8:0");
}

TEST_F(Runner, ACloudEndsTheRunAndRestartBeginsAnotherWithTheBestScoreKept) {
    ASSERT_TRUE(runUntil([&] { return isOver(); }, 120));
    const std::string score = reading("curScore");
    // Time goes on after the end, but the score must stay and the closing text must not be added a
    // second time.
    run(5);
    EXPECT_EQ(reading("curScore"), score);
    EXPECT_EQ(findAll(byText("Game Over!")).size(), 1u);

    // Discards the sounds heard so far, so the music found below must have been started by the
    // restart.
    takeEvents();
    tapButton("restart.png");
    step(5);
    EXPECT_FALSE(isOver());
    EXPECT_EQ(reading("curScore"), "2");
    EXPECT_EQ(reading("maxScore"), score);
    EXPECT_THAT(events().sounds, testing::Contains("music/back.mp3"));
}

class Dodge : public EggGame {
protected:
    Dodge() {
        open("dodge");
        fly(1);
    }

    std::string arrowOn(Point slot) const {
        // Finds the arrow by its exact position, because a shuffle changes which image stands in a
        // slot.
        return imageOf(*findNode([&](const Node& node) { return node.getPosition() == slot; }));
    }
    std::string legend() const {
        return arrowOn({152, 470}) + arrowOn({120, 438}) + arrowOn({152, 438}) + arrowOn({184, 438});
    }
};

TEST_F(Dodge, KeysCombineWithinTheBoundsAndDoNotSurviveAPause) {
    driver().keyDown(Key::W);
    driver().keyDown(Key::D);
    // Each held key moves the egg 2 a frame along its own axis, and two keys together move it
    // diagonally.
    EXPECT_EQ(movementOver(10), (Point{20, 20}));
    fly(300);
    EXPECT_EQ(egg().getBoundingBox().maxX(), director().getWinSize().width);
    driver().keyUp(Key::D);
    driver().keyDown(Key::A);
    fly(300);
    // W has been down throughout, so the egg rests in the upper left corner of its bounds.
    EXPECT_EQ(egg().getPosition(), (Point{30, 370}));

    driver().keyDown(Key::D);
    tapButton("egg/pause.png");
    fly(20);
    tapButton("egg/pause.png");
    // The keys are still physically down, but the pause has made the game forget them; a new press
    // is needed to move.
    EXPECT_EQ(movementOver(10), Point{});
    expectClean();
}

TEST_F(Dodge, ACaughtEggAbsorbsOneHitAndAGameThatIsOverStaysOver) {
    meet<Life>();
    EXPECT_EQ(reading("life"), "1");
    meet<Monster>();
    EXPECT_EQ(reading("life"), "0");
    EXPECT_FALSE(isOver());

    // No spare life is left, so the cloud ends the game, and an egg caught at the same moment does
    // not undo that.
    meet<Monster, Life>();
    ASSERT_TRUE(isOver());
    const std::string score = reading("curScore");
    fly(20);
    EXPECT_EQ(reading("curScore"), score);
}

TEST_F(Dodge, AKeyHeldThroughAShuffleStopsWhatItBeganAndThenFollowsTheLegend) {
    const Point slot{152, 470};
    driver().keyDown(Key::W);
    // A shuffle may leave the up arrow in place, so it is repeated until W means something else;
    // the table below therefore needs no entry for up.
    while (arrowOn(slot) == "up.png") {
        findNode<TollgateScene>()->randomKey();
    }
    // The held key keeps the direction it had when pressed. Its release must stop that same
    // direction; stopping the newly assigned one would leave the egg rising.
    EXPECT_EQ(movementOver(5), (Point{0, 10}));
    driver().keyUp(Key::W);
    EXPECT_EQ(movementOver(5), Point{});

    const std::map<std::string, Point> ways{
        {"left.png", {-2, 0}}, {"down.png", {0, -2}}, {"right.png", {2, 0}}};
    driver().keyDown(Key::W);
    EXPECT_EQ(movementOver(1), ways.at(arrowOn(slot)));
}

TEST_F(Dodge, TheKeysAreShuffledAtEightButNotAgainWhilePausedOrOver) {
    const std::string first = legend();
    // The constructor has already flown one frame, so 1 + 958 leaves the clock one frame before
    // eight.
    fly(8 * kFramesPerHour - 2);
    EXPECT_EQ(legend(), first);
    fly(1);
    const std::string shuffled = legend();
    EXPECT_NE(shuffled, first);
    tapButton("egg/pause.png");
    for (int frame = 0; frame < 15; ++frame) {
        fly(1);
        ASSERT_EQ(legend(), shuffled);
    }

    // Nor once the game has ended there, paused or not.
    meet<Monster>();
    ASSERT_TRUE(isOver());
    tapButton("egg/pause.png");
    for (int frame = 0; frame < 15; ++frame) {
        fly(1);
        ASSERT_EQ(legend(), shuffled);
    }
}

TEST_F(Dodge, TheBestScoreIsOnDiskOnceAGameIsLeftOrOver) {
    const auto saved = [&] {
        // What a crash at this moment would leave behind.
        const TemporaryFolder copy;
        std::filesystem::copy(dataFolder(), copy.path());
        // Opening a copy shows only what has reached the disk, not values the running game still
        // holds in memory.
        return Store(copy.path() / "settings.db").getInteger("maxScore");
    };
    fly(19);
    // Leaving a game and losing one are separate moments of saving, so each is checked with its
    // own run.
    tapButton("egg/return.png");
    waitForScreen("flappyScene");
    EXPECT_GE(saved(), 100);

    fly(200);
    meet<Monster>();
    EXPECT_EQ(std::to_string(saved()), reading("curScore"));
}

TEST_F(EggGame, TheClosingScreenKeepsItsOwnBestScore) {
    // The lower score comes second, so the last screen must show 7 as its result beside the
    // earlier best of 42.
    for (const unsigned score : {42, 7}) {
        director().replaceScene(GameOverScene::createScene(score));
        step();
    }
    EXPECT_TRUE(isShowing(byText("7")) && isShowing(byText("42")));
    tapButton("Menu Button.png");
    waitForScreen("MainMenuScene");
    expectClean();
}

TEST_F(Runner, TheSparePiecesStandWhereTheyShould) {
    flappyScene& runner = *findNode<flappyScene>();
    runner.SpawnPipe(0);
    const auto pipes = findAll(byImage("Pipe.png"));
    // The first pipe found is the upper one, and the opening between the two is five egg heights.
    EXPECT_NEAR(pipes.at(0)->getBoundingBox().minY() - pipes.at(1)->getBoundingBox().maxY(),
                5 * egg().getContentSize().height, 0.01);

    // The Bird is a temporary, but the egg it added stays in the scene and can still be found. It
    // has dropped 4.544 from mid-screen, which is 0.004 of the height of 1136.
    Bird(runner).Fall();
    EXPECT_NEAR(findNode(byImage("egg.png"))->getPosition().y, 568 - 4.544, 0.01);
    // The player is bound before the first step, so the manager has it when frames begin to run.
    runner.addChild(std::make_shared<SpringManager>()).bindPlayer(egg());
    step();
    expectClean();
}

} // namespace

} // namespace drova::egg
