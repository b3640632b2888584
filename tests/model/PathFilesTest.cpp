/*
 * Checks how path files become the paths that balls follow and the side lines drawn beside them.
 * The helpers build small JSON maps of straight upward paths, so lengths and offsets can be worked
 * out by hand. PathFactory samples and thins the curves, while PathBgFactory derives lines from
 * the first two paths and reads their colours from a second file. The tests also pin down what
 * faulty files give, and when random numbers are used up.
 */
#include "model/PathFactory.h"

#include <gmock/gmock.h>

#include <set>

#include "model/PathBgFactory.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Coordinates are written without decimals, and the type goes in unescaped, so it must not contain
// quotes.
std::string entry(const std::string& type, const std::vector<Point>& controls) {
    std::string points;
    for (const Point point : controls) {
        points += formatText(R"(%s{"x": %.0f, "y": %.0f})", points.empty() ? "" : ",", point.x, point.y);
    }
    return R"({"path_type": ")" + type + R"(", "path": [)" + points + "]}";
}

/// Straight up from the origin, with a control point every 100.
std::string upwards(const std::string& type, int controls) {
    std::vector<Point> points;
    for (int i = 0; i < controls; ++i) {
        points.push_back(at(0, 100 * i));
    }
    return entry(type, points);
}

// A null line gives an empty list, the same as a line without key points.
std::vector<Point> keyPointsOf(const Path* line) {
    std::vector<Point> points;
    for (int i = 0; line && i < line->keyPointCount(); ++i) {
        points.push_back(line->getKeyPoint(i));
    }
    return points;
}

class PathFiles : public EngineTest {
protected:
    // The caller puts the commas between entries. Broken text is passed through as it is, which
    // the tests of faulty files rely on.
    void writeMap(const std::string& entries) {
        writeAsset("paths/map.json", R"({"paths": [)" + entries + "]}");
    }
};

TEST_F(PathFiles, APathIsThinnedAndNoLookupLeavesIt) {
    writeMap(upwards("path1", 3) + "," + upwards("stub", 2));
    const PathManager paths = PathFactory::create("map");
    const Path& path = *paths.randomPath("path1");
    // The path is 200 long. At a spacing of 0.96 that makes 208 samples, and thinning halves them
    // to 104, so 24 steps cover 24 * 200 / 104 = 46.15.
    ASSERT_EQ(path.size(), 104);
    EXPECT_NEAR(distance(path.get(0).position, path.get(24).position), 46.15, 0.01);
    // An index outside the path is moved to its nearest end. Two control points are too few for a
    // curve, so the stub is empty and gives the origin.
    EXPECT_EQ(&path.get(-5), &path.get(0));
    EXPECT_EQ(&path.get(104), &path.get(103));
    EXPECT_EQ(paths.randomPath("stub")->size(), 0);
    EXPECT_EQ(paths.randomPath("stub")->get(3).position, Point{});
    EXPECT_EQ(paths.randomPath("path2"), nullptr);
    expectClean();
}

TEST_F(PathFiles, LotsAreDrawnOnlyAmongSeveralPathsOfATypeAndAllAreThinned) {
    writeMap(upwards("path1", 3) + "," + upwards("path2", 3) + "," + upwards("path2", 4));
    randomSource().seed(1);
    const int firstNumber = randomSource().next();
    // Seeding again rewinds the source. If loading the map or choosing the lone path1 drew a
    // number, the next one would no longer be the first.
    randomSource().seed(1);
    const PathManager paths = PathFactory::create("map");
    paths.randomPath("path1");
    EXPECT_EQ(randomSource().next(), firstNumber);

    std::set<int> sizes;
    for (int draw = 0; draw < 30; ++draw) {
        sizes.insert(paths.randomPath("path2")->size());
    }
    // Four control points span 300, which gives 312 samples and 156 after thinning.
    EXPECT_THAT(sizes, ElementsAre(104, 156));
}

TEST_F(PathFiles, AFileThatIsBrokenOrTooLongToBeRealGivesNoPaths) {
    const std::string endless = entry("path2", {{0, 0}, {900'000, 0}, {0, 900'000}});
    const std::string halfTheLimit = upwards("path2", 500);
    // The good path1 in front must be lost as well, because a faulty file is refused whole.
    for (const std::string& rest : {std::string("{"), endless, halfTheLimit + "," + halfTheLimit}) {
        writeMap(upwards("path1", 3) + "," + rest);
        EXPECT_EQ(PathFactory::create("map").randomPath("path1"), nullptr);
        const Events happened = takeEvents();
        EXPECT_THAT(happened.log, Contains("read path failed"));
        EXPECT_THAT(happened.errors, ElementsAre(HasSubstr("paths/map.json")));
    }
}

TEST_F(PathFiles, SideLinesRunBesideTheFirstTwoPathsAndLongOnesReachPastTheirEnds) {
    writeMap(upwards("any", 4) + "," + upwards("any", 6) + "," + upwards("any", 9));
    const PathBgManager lines = PathBgFactory::create("map");
    // Four control points leave three key points in the middle line, and the side lines take the
    // midpoints at 50 and 150.
    EXPECT_THAT(keyPointsOf(lines.randomPath("pathM")),
                ElementsAre(Point{0, 0}, Point{0, 100}, Point{0, 200}));
    EXPECT_THAT(keyPointsOf(lines.randomPath("pathR1")), ElementsAre(Point{-2, 50}, Point{-2, 150}));
    EXPECT_THAT(keyPointsOf(lines.randomPath("pathL8")), ElementsAre(Point{15, 50}, Point{15, 150}));
    EXPECT_EQ(keyPointsOf(lines.randomPath("pathM2")).size(), 5u);
    // The second path has midpoints from 50 to 350, and this line adds one more beyond either end,
    // at -50 and 450.
    EXPECT_THAT(keyPointsOf(lines.randomPath("pathL211")),
                ElementsAre(Point{19, -50}, Point{19, 50}, Point{19, 150}, Point{19, 250}, Point{19, 350},
                            Point{19, 450}));
}

TEST_F(PathFiles, TheRLinesLieCounterClockwiseWhicheverWayThePathHeads) {
    // On the way from (100, 100) to (200, 200) the midpoint is (150, 150). Ten to the side makes
    // (142.93, 157.07), and the fractions are cut off, not rounded.
    const std::pair<Point, Point> cases[] = {
        {{200, 100}, {150, 110}}, {{0, 100}, {50, 90}}, {{100, 0}, {110, 50}},
        {{200, 200}, {142, 157}}, {{0, 0}, {57, 42}},
    };
    for (const auto& [towards, beside] : cases) {
        const std::vector<KeyPoint> way{{{100, 100}}, {towards}};
        EXPECT_EQ(PathBgManager::createPathMiddlePoints(way, PathBgManager::kSideR, 10).at(0).position,
                  beside);
    }
}

TEST_F(PathFiles, EveryColourSetKeepsItsPlaceInTheTable) {
    writeMap(upwards("path1", 4));
    writeAsset("level/pc.json",
               R"({"bgs": [7, {"pathM": "m", "pathL1": "l1", "pathR10": "r10", "pathR2": 5}]})");
    const PathBgManager lines = PathBgFactory::create("map");
    // The 7 is no colour set but still takes up index 0, so the real set stays at index 1.
    ASSERT_EQ(lines.getPathBgParams().size(), 2u);
    const PathBgParams& colours = lines.getPathBgParams()[1];
    EXPECT_THAT(
        (std::array{colours.getPathM(), colours.getPathL(1), colours.getPathR(2), colours.getPathR(11)}),
        ElementsAre("m", "l1", "", "r10"));
    EXPECT_EQ(lines.randomPath("pathM2"), nullptr);
    EXPECT_THAT(events().errors, ElementsAre(HasSubstr("level/pc.json")));
}

TEST_F(PathFiles, LinesStandWithoutColoursButColoursAreNotReadWithoutLines) {
    writeAsset("level/pc.json", R"({"bgs": [{}]})");
    // The colours are readable here, but without a map they are left alone.
    EXPECT_TRUE(PathBgFactory::create("nowhere").getPathBgParams().empty());

    writeMap(upwards("path1", 4));
    writeAsset("level/pc.json", "{");
    EXPECT_NE(PathBgFactory::create("map").randomPath("pathM"), nullptr);
}

} // namespace
} // namespace drova
