/*
 * Follows the stars of a Puzzle level from the score that brings them to their being collected or
 * broken. The tests set the score with fillBarTo, let the star arrive, then shoot it or let its
 * time run out, and read the outcome from the star count and the map, where true means collected
 * and false lost.
 */
#include <set>

#include "puzzle/PuzzleTest.h"

namespace drova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Stars : public PuzzleTest {
protected:
    // Takes a total and adds the difference, then steps once so that the field can react to it.
    void fillBarTo(int score) {
        field().addScore(score - field().getScore());
        step();
    }
};

TEST_F(Stars, EachComesOnceTheBarHasPassedItsQuarterAndTakesAPointOfItsOwn) {
    start();
    fillBarTo(kTarget / 4 + 1);
    EXPECT_EQ(star(1), nullptr) << "not during the roll-in";

    startEmpty();
    std::set<float> places;
    for (const int number : {1, 2, 3}) {
        // Exactly on the quarter is not enough: star 1 is missing at 2500 and there at 2501.
        fillBarTo(number * kTarget / 4);
        EXPECT_EQ(star(number), nullptr);
        fillBarTo(number * kTarget / 4 + 1);
        ASSERT_NE(star(number), nullptr);
        run(0.8);
        places.insert(star(number)->getPosition().x);
    }
    EXPECT_EQ(places.size(), 3u);
}

TEST_F(Stars, AShotPassesThroughAnArrivingStarAndIsSpentOnOneAtRest) {
    startEmpty();
    fillBarTo(3000);
    shootStar(1);
    EXPECT_EQ(puzzle().getStars(), 0);

    run(1);
    tap(star(1)->getPosition());
    ASSERT_TRUE(runUntil([this] { return puzzle().getStars() == 1; }, 1));
    EXPECT_THAT(field().flight().flyingBalls(), IsEmpty());
    run(3);
    EXPECT_EQ(field().getScore(), 3300);
    EXPECT_EQ(star(1)->getPosition(), at(255, 80));
    EXPECT_THAT(puzzle().getCollectStarMap(), ElementsAre(Pair(1, true)));
}

TEST_F(Stars, AStarBreaksAfterTenSecondsEvenWhilePausedAndDoesNotComeBack) {
    startEmpty();
    fillBarTo(3000);
    press(Key::Back);
    run(8.9);
    EXPECT_THAT(puzzle().getCollectStarMap(), IsEmpty());
    // 8.9 + 1.2 is 10.1 seconds, all of them spent in the pause.
    run(1.2);
    EXPECT_THAT(puzzle().getCollectStarMap(), ElementsAre(Pair(1, false)));

    press(Key::Back);
    run(2);
    EXPECT_EQ(imageOf(*star(1)), "star_broken.png");
    EXPECT_EQ(findAll(byImage("star_black.png")).size(), 2u);
    EXPECT_EQ(findNode(byImage("star_001.png")), nullptr);
    EXPECT_EQ(field().getScore(), 3000);
}

TEST_F(Stars, AStarWithNoFreePointIsSkipped) {
    // Counts down because resize can only cut points off here; growing the list would add empty
    // entries.
    for (const int points : {2, 1, 0}) {
        level["star"].resize(points);
        startEmpty();
        fillBarTo(kTarget - 1);
        for (const int number : {1, 2, 3}) {
            EXPECT_EQ(star(number) != nullptr, number <= points) << number << " with " << points;
        }
    }
    expectClean();
}

} // namespace
} // namespace drova
