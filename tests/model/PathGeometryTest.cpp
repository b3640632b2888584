/*
 * Checks the mathematics under the paths: cutting a curve into even steps, joining segments,
 * computing angles and thinning the samples. Most cases use small numbers whose result can be
 * followed by hand, and one sweeps through thousands of awkward shapes.
 */
#include "model/PathGeometry.h"

#include <gmock/gmock.h>

#include <random>

#include "model/Bezier.h"

namespace drova {
namespace {

using Controls = std::vector<ControlPoint>;

constexpr float kSpacing = 0.96f;

TEST(Curves, MoreThanHalfASpacingLeftOverIsOneMoreStep) {
    Bezier curve;
    // The length 10 holds 10.4 steps here, which rounds down to 10. The next line holds 10.6 and
    // gets an eleventh step.
    EXPECT_EQ(curve.init({0, 0}, {5, 0}, {10, 0}, 10 / 10.4), 10);
    EXPECT_EQ(curve.init({0, 0}, {5, 0}, {10, 0}, 10 / 10.6), 11);
    EXPECT_NEAR(curve.L(1), 10.0001, 1e-5);
    EXPECT_EQ(curve.getAnchorPoint(11), (Point{10, 0}));
}

TEST(Curves, ABendIsSampledEvenlyFromJustPastItsStartToItsEnd) {
    // The start itself is not among the samples, so the first one already lies a full spacing away
    // from it.
    const std::vector<PathPoint> samples = samplePath(Controls{{0, 0}, {300, 0}, {300, 100}}).value();
    Point previous{0, 0};
    for (const PathPoint& sample : samples) {
        ASSERT_NEAR(distance(previous, sample.position), kSpacing, 0.003);
        previous = sample.position;
    }
    EXPECT_EQ(previous, (Point{300, 100}));
    EXPECT_NEAR(samples.front().angle, 270, 0.5) << "heading right";
    EXPECT_NEAR(samples.back().angle, 180, 0.5) << "heading up";
}

TEST(Curves, ASegmentEndsOnTheTrueMidpointAndTheNextStartsOnAWholePixel) {
    // The first segment ends halfway between 3 and 4, at 3.5, after four samples. The second sets
    // out from 3 instead and takes six steps of about 1 to reach 9, so its first sample is at 4.
    const std::vector<PathPoint> samples = samplePath(Controls{{0, 0}, {3, 0}, {4, 0}, {9, 0}}).value();
    ASSERT_EQ(samples.size(), 10u);
    EXPECT_EQ(samples[3].position.x, 3.5f);
    EXPECT_NEAR(samples[4].position.x, 4, 0.001);
}

// On a grid this coarse most triples repeat a point, lie in a line or double back.
TEST(Curves, RepeatedAndCollinearControlPointsStillGiveAnUnbrokenPath) {
    // The fixed seed makes a failing trial repeatable.
    std::mt19937 dice(1);
    for (int trial = 0; trial < 3000; ++trial) {
        Controls controls(3);
        for (ControlPoint& point : controls) {
            point = {static_cast<int>(dice() % 4) * 20, static_cast<int>(dice() % 3) * 20};
        }
        Point previous = toScreen(controls.front());
        const std::vector<PathPoint> samples = samplePath(controls).value();
        for (const PathPoint& sample : samples) {
            ASSERT_LT(distance(previous, sample.position), 1.1f * kSpacing) << "trial " << trial;
            // A repeated point has no direction, so an angle taken from it could end up as NaN.
            ASSERT_TRUE(std::isfinite(sample.angle));
            previous = sample.position;
        }
        ASSERT_EQ(previous, toScreen(controls.back())) << "trial " << trial;
    }
}

TEST(Curves, ThinningKeepsEverySecondSampleAndTurnsAllButTheLastTwo) {
    std::vector<PathPoint> samples;
    // The check comes before the push, so the list grows from 0 to 6 samples, and half of them are
    // kept, rounded down.
    for (const std::size_t kept : {0, 0, 1, 1, 2, 2, 3}) {
        EXPECT_EQ(thinPath(samples).size(), kept) << "of " << samples.size();
        samples.push_back({at(0, samples.size()), 7});
    }
    // With seven samples, those at 0, 2 and 4 remain. The first is turned to 180, the angle for
    // heading up, and the last two keep their 7.
    EXPECT_THAT(thinPath(samples),
                testing::ElementsAre(testing::FieldsAre(Point{0, 0}, testing::FloatEq(180)),
                                     testing::FieldsAre(Point{0, 2}, 7), testing::FieldsAre(Point{0, 4}, 7)));
}

} // namespace
} // namespace drova
