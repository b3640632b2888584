/*
 * Plays Puzzle levels to their end and checks the result panel, the saved record and the keys and
 * buttons around them. Most cases start a level, set the score by hand and call win or gameLoser,
 * then wait for the panel before they read the record, because the result is saved some time after
 * the win. Records and season progress outlast a level within one test, so the order of the cases
 * in a loop matters. The free functions above the fixture judge a ball's course towards a star.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "puzzle/PuzzleTest.h"
#include "services/Config.h"
#include "services/GameConfig.h"

namespace drova {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;
using Status = GameScreen::Status;

/// Where a ball and a star meet, as the pick-ups judge it.
Rect boxOf(const Node& node) {
    // The content size leaves out a node's scale, so a scaled node is judged by its unscaled size.
    return Rect::around(node.getPosition(), node.getContentSize());
}

/// Whether the star lies ahead of the ball, on the line that it flies.
bool isHeadingInto(const Ball& ball, const Node& star) {
    // Scales the velocity to length one, so that the dot product below is a distance in points.
    // The ball must be moving, or this divides by zero.
    const Point heading = Point{ball.vx, ball.vy} * (1 / std::hypot(ball.vx, ball.vy));
    // The distance along the flight line to the place nearest the star. A ball at (0, 0) flying
    // straight down towards a star at (3, -100) gets 100, and its box is then tried at (0, -100).
    const float ahead = dot(star.getPosition() - ball.getPosition(), heading);
    return ahead > 0 &&
           Rect::around(ball.getPosition() + heading * ahead, ball.getContentSize()).intersects(boxOf(star));
}

// Fixture whose helpers bring a level to a known result. They build on each other: startAndWin and
// winWith start an empty field and end in winNow, which returns once the panel is up and the
// result saved.
class PuzzleScreen : public PuzzleTest {
protected:
    /// With no free stretch to pay for, so that the score stays as it is.
    void winNow() {
        field().win();
        waitForResult();
    }

    void startAndWin(int id) {
        level["id"] = id;
        startEmpty();
        winNow();
    }

    /// Starts a level and wins it with these stars.
    void winWith(const std::vector<int>& stars) {
        startEmpty();
        // 9000 is past all three quarters of the target, so all the stars appear, yet three stars
        // at 300 points each bring it only to 9900, and the level is not won before winNow.
        field().addScore(kTarget - 1000);
        run(1);
        for (const int number : stars) {
            shootStar(number);
        }
        winNow();
    }

    /// Until that star has flown from where it appears to its point, where a ball can take it, and stopped.
    void waitForStarAtRest(int number) {
        ASSERT_TRUE(runUntil([&] { return star(number) != nullptr; }));
        const Point appearance = star(number)->getPosition();
        Point last = appearance;
        ASSERT_TRUE(runUntil([&] {
            const Point now = star(number)->getPosition();
            // The first test keeps a star that has not set off yet from passing as one at rest.
            // After that, exchange compares this frame's position with the last one, and two equal
            // positions in a row mean that it has stopped.
            return now != appearance && std::exchange(last, now) == now;
        }));
    }

    bool offersNextLevel() const { return isShowing(byImage("next_level_normal.png")); }

    /// The hidden buttons of the corner menu: x2 is 1, the photo 2.
    void revealAndTap(int index) {
        // The index counts among the children of the pause button's parent, so it depends on the
        // order in which the menu adds them.
        Node& button = *findNode(byImage("pause_normal.png"))->getParent()->getChildren()[index];
        EXPECT_FALSE(button.isVisible());
        // Shown just for the tap and hidden again, so that the screen is left as the player would
        // have it.
        button.setVisible(true);
        tap(screenCentre(button));
        button.setVisible(false);
    }
};

TEST_F(PuzzleScreen, TheTimeBonusCountsAllTheTimeInPlayAndNoneOfThePauses) {
    level["normal_time"] = 90;
    start();
    for (const int seconds : {20, 30}) {
        run(seconds);
        press(Key::Back);
        run(40);
        press(Key::Menu);
    }
    run(10);
    field().addScore(4000);
    winNow();
    run(0.6);

    // Play lasts 20 + 30 + 10 = 60 of the 90 seconds, and the 30 left pay 50 points each. The two
    // pauses of 40 seconds would have used up the rest.
    EXPECT_EQ(bestScore(), 4000 + 30 * 50);
    EXPECT_TRUE(isShowing(byText("1500")));
    EXPECT_EQ(findAll(shown(byText("5500"))).size(), 2u) << "on the panel and the HUD";
}

TEST_F(PuzzleScreen, ThePauseInWhichALevelEndsDoesNotCountEither) {
    level["normal_time"] = 90;
    start();
    run(10);
    press(Key::Back);
    run(60);
    winNow();
    // Ten seconds were played before the pause, so 80 are left, although the win comes 60 seconds
    // into the pause.
    EXPECT_EQ(bestScore(), 80 * 50);
}

TEST_F(PuzzleScreen, PointsStillFlyingAreInTheRecordOnceAndLeaveTheTotalAlone) {
    level["normal_time"] = 100;
    startEmpty();
    field().showScore(7, {0, 1100});
    winNow();
    const int total = bestScore();
    EXPECT_GT(total, 50);
    // The time bonus is a multiple of 50, so the remainder shows the flying points: 7 if they are
    // counted once, 14 if twice.
    EXPECT_EQ(total % 50, 7);

    run(5);
    // The field's own score ends without the bonus, while the HUD keeps the saved total and does
    // not rise when the points land.
    EXPECT_EQ(field().getScore(), 7);
    EXPECT_EQ(hudScore(), std::to_string(total));
}

TEST_F(PuzzleScreen, ABallStillFlyingAtTheWinTakesNoStarThatTheRecordWouldMiss) {
    level["level_score"] = 100;
    startEmpty();
    // 50 is past the first quarter of 100, which brings star 1, but only level with the second,
    // which does not bring star 2.
    field().addScore(50);
    // An ASSERT inside a helper leaves only the helper, so its failure has to be passed on here
    // before the star is used.
    ASSERT_NO_FATAL_FAILURE(waitForStarAtRest(1));
    Node& target = *star(1);
    const Point place = target.getPosition();

    // From high above it, so that the ball is still on its way down when the result is saved. The balls fed
    // in meanwhile are taken out of its way, and none come once the level is won.
    layChain("");
    field().gun().changeShooterPosition({place.x, 1100});
    field().gun().loadBoth(BUBBLE_TYPE_B);
    tap(place);
    field().addScore(100);
    field().win();
    // The cleared panel comes up in the frame in which the result is saved.
    ASSERT_TRUE(runUntil([this] { return isShowing(byImage("level_cleared.png")); }));
    ASSERT_EQ(field().flight().flyingBalls().size(), 1u) << "the shot, in flight as the result is saved";
    // Kept by pointer, so that the ball can still be examined after it has left the list of flying
    // balls.
    const BallPtr ball = field().flight().flyingBalls().front();
    // These checks make sure the case is the intended one: the result is saved, the ball has not
    // reached the star but is on course for it, and nothing has been collected.
    ASSERT_FALSE(boxOf(*ball).intersects(boxOf(target))) << "short of the star";
    ASSERT_TRUE(isHeadingInto(*ball, target));
    ASSERT_EQ(star(1), &target);
    ASSERT_EQ(puzzle().getStars(), 0);
    ASSERT_THAT(puzzle().getCollectStarMap(), IsEmpty());

    bool hasMetTheStar = false;
    ASSERT_TRUE(runUntil([&] {
        // Tested before the ball's presence in the list, so that a touch in its last frame counts
        // too.
        hasMetTheStar |= boxOf(*ball).intersects(boxOf(target));
        return std::ranges::count(field().flight().flyingBalls(), ball) == 0;
    }));
    ASSERT_TRUE(hasMetTheStar);
    run(3); // Time for a taken star to reach its slot, and for its points to reach the HUD.

    EXPECT_EQ(puzzle().getStars(), 0);
    EXPECT_EQ(records().getStar(GAME_MODE_PUZZLE, kLevel), puzzle().getStars());
    EXPECT_THAT(puzzle().getCollectStarMap(), IsEmpty());
    EXPECT_EQ(star(1), &target);
    EXPECT_EQ(target.getPosition(), place) << "still on the field";
    EXPECT_EQ(hudScore(), std::to_string(bestScore()));
}

TEST_F(PuzzleScreen, CollectedStarsDropIntoTheirOwnSlotsAndOnlyThenDoesABadgeShow) {
    const struct {
        std::vector<int> stars;
        // The order matters, as each case meets the records of those before it. The scores are
        // 9000, 9300, 9600, 9900 and again 9300, so the last one beats nothing.
        bool showsBadge;
    } cases[] = {{{}, false}, {{2}, true}, {{1, 3}, true}, {{1, 2, 3}, true}, {{3}, false}};

    for (const auto& [stars, showsBadge] : cases) {
        SCOPED_TRACE(testing::PrintToString(stars));
        winWith(stars);
        EXPECT_FALSE(isShowing(byImage("new_highscore.png")));
        run(3);

        Node& panel = *findNode(byImage("level_cleared.png"))->getParent();
        const auto landed = findAllIn(panel, byImage("large_star.png"));
        ASSERT_EQ(landed.size(), stars.size());
        for (std::size_t i = 0; i < stars.size(); ++i) {
            // The slots are tagged 100 plus the star's number, so star 2 must lie on the slot with
            // tag 102.
            EXPECT_LT(distance(landed[i]->getPosition(), panel.getChildByTag(100 + stars[i])->getPosition()),
                      0.1);
        }
        EXPECT_EQ(isShowing(byImage("new_highscore.png")), showsBadge);
    }
    EXPECT_TRUE(isShowing(byText("9900"))) << "the best so far";
    EXPECT_EQ(bestScore(), 9900);
    EXPECT_EQ(records().getStar(GAME_MODE_PUZZLE, kLevel), 3);
}

TEST_F(PuzzleScreen, TheLastLevelOfASeasonOffersNoNextOne) {
    for (const auto& [id, offers] : {std::pair{99, true}, {100, false}, {499, true}, {500, false}}) {
        startAndWin(id);
        EXPECT_EQ(offersNextLevel(), offers) << id;
    }
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(1), 100);
    // Winning level 100 does not open the first level of the next season.
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(101));
}

TEST_F(PuzzleScreen, AFailedLevelShowsItsScoreAndOffersTheNextOnlyWhenThatIsOpen) {
    for (const bool isOpen : {false, true}) {
        // The season's highest open level decides whether the button appears: at kLevel the next
        // one is still closed.
        GameConfig::setPuzzleSeasonMaxLevel(isOpen ? kLevel + 1 : kLevel);
        startEmpty();
        field().addScore(740);
        field().exits().gameLoser();
        ASSERT_TRUE(runUntil([this] { return isShowing(byImage("level_failed.png")); }));
        run(1.2);
        EXPECT_EQ(findAll(shown(byText("740"))).size(), 2u) << "on the panel and the HUD";
        EXPECT_EQ(offersNextLevel(), isOpen);
        // The points of a failed level are shown but not recorded.
        EXPECT_EQ(bestScore(), 0);
    }
}

TEST_F(PuzzleScreen, TwoLevelsAskForARatingOverTheResultWhoseButtonsWorkAfterwards) {
    startAndWin(11);
    EXPECT_FALSE(isShowing(byImage("rate_bg.png")));

    for (const auto& [id, answer] : {std::pair{10, "no_thanks.png"}, {31, "rate_me.png"}}) {
        startAndWin(id);
        // Empties the event log, so that the count below covers only the answer's tap.
        takeEvents();
        tapButton(answer);
        EXPECT_FALSE(isShowing(byImage("rate_bg.png")));
        EXPECT_THAT(events().host, Contains(StartsWith("rateMe")).Times(id == 31 ? 1 : 0));

        tapButton("next_level_normal.png");
        EXPECT_EQ(Config::getCurrentLevel(), id + 1);
        run(0.5);
    }
}

TEST_F(PuzzleScreen, TheKeysPauseAndResumeOnlyBetweenTheRollInAndTheEnd) {
    start();
    // The roll-in is still running after start, so the key is ignored; startEmpty below goes past
    // it.
    press(Key::Back);
    EXPECT_EQ(screen().status(), Status::InPlay);

    startEmpty();
    press(Key::Menu);
    EXPECT_EQ(screen().status(), Status::Paused);
    press(Key::Space);
    EXPECT_EQ(screen().status(), Status::Paused);
    press(Key::Back);
    EXPECT_EQ(screen().status(), Status::InPlay);

    winNow();
    press(Key::Back);
    EXPECT_EQ(screen().status(), Status::Cleared);
}

TEST_F(PuzzleScreen, TheHiddenSpeedButtonDoublesTheChainsPaceUntilAResume) {
    level["speed"] = 50;
    start();
    run(3);
    const auto pointsInASecond = [this] {
        const int before = track().front().pathIndex;
        run(1);
        return track().front().pathIndex - before;
    };
    revealAndTap(1);
    EXPECT_TRUE(isShowing(byImage("standard_speedx2.png")));
    EXPECT_NEAR(pointsInASecond(), 40, 1);

    // The first press pauses and the second resumes, which brings the pace back to 20.
    press(Key::Back);
    press(Key::Back);
    EXPECT_NEAR(pointsInASecond(), 20, 1);
}

TEST_F(PuzzleScreen, TheHiddenPhotoButtonPinsAHalfSizePictureOfTheScreen) {
    // The picture is taken from what is drawn, so this case needs a launch with drawing on.
    launch(Drawing::On);
    start();
    revealAndTap(2);
    const Node* photo = findNode(byClass("RenderTexture"));
    ASSERT_NE(photo, nullptr);
    // The content size leaves out the scale, so only the product is the width on the screen.
    EXPECT_EQ(photo->getContentSize().width * photo->getScale(), 320);
    expectClean();
}

} // namespace
} // namespace drova
