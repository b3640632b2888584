/*
 * Checks maps from their text to their geometry, mostly by changing one piece of a single good
 * map. Parsing turns the text into paths, bases, stars and covers, and throws with a line number
 * where it cannot. A map that parses then goes through mapFaults, which lists the rules it breaks.
 * The last test reads the game's own maps and counts them by kind.
 */
#include "pack/levels/Map.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "pack/Job.h"
#include "pack/levels/MapRules.h"
#include "pack/levels/MapShelf.h"

namespace drova::pack {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A frame round the gun. Its last side crosses the first at (200, 950).
const std::string kGoodMap = R"(
path
    from 10 950
    corner 580 950 80
    corner 580 200 80
    corner 200 200 80
    corner 200 1070 60
    to 560 1070
bridge 200 950 second
base 390 600
star 390 800
star 390 400
star 100 600
)";

// The good map, with one piece of its text replaced.
Map mapWith(const std::string& before = "", const std::string& after = "") {
    // With no arguments the map stays as it is, since an empty text is found at 0 and replaced by
    // nothing. A text that is missing makes replace throw, so a mistyped case cannot pass as the
    // good map.
    std::string text = kGoodMap;
    text.replace(text.find(before), before.size(), after);
    return parseMap("test.map", text, {{"scenery_bridge.png", {140, 96}}, {"scenery_tunnel.png", {220, 96}}});
}

struct Mistake {
    std::string before, after, complaint;
};

TEST(Maps, ABeltWrapsItsWheelOnTheSideThatIsNamed) {
    const auto heights = [](const std::string& wheel) {
        // The belt runs from left to right at y = 500 past a wheel centred at y = 550, and y grows
        // downwards. Clockwise it goes under the wheel, down to 550 + 100 = 650; counter-clockwise
        // it goes over it, up to 450.
        const Map map = parseMap("", "path\nfrom 0 500\n" + wheel + "\nto 600 500", {});
        return std::ranges::minmax(map.paths.at(0).points, {}, &Point::y);
    };
    EXPECT_NEAR(heights("cw 300 550 100").max.y, 650, 2);
    EXPECT_NEAR(heights("ccw 300 550 100").min.y, 450, 2);
}

TEST(Maps, ASecondPathCanBeTheFirstMirroredOrTurned) {
    const Point mirrored = mapWith("base", "path mirrored\nbase").paths.at(1).controls.back();
    // Mirrored across a field 640 wide, the end at (560, 1070) goes to 640 - 560 = 80 with its
    // height unchanged.
    EXPECT_EQ(distance(mirrored, {80, 1070}), 0);
    const Point turned = mapWith("base", "path turned 320 630\nbase").paths.at(1).controls.back();
    // Half a turn about (320, 630) takes (560, 1070) to (2 * 320 - 560, 2 * 630 - 1070) = (80,
    // 190).
    EXPECT_EQ(distance(turned, {80, 190}), 0);
}

TEST(Maps, SceneryCoversTheLowerTrackForAsLongAsAMarbleOverlapsIt) {
    struct Case {
        std::string scenery;
        int angle;
        Point first, last;
    };
    // The bridge is solid for 38 either side of its deck, the tunnel for 100 along it; a marble adds 24.
    for (const Case& c : {Case{"bridge 210 940 second", 90, {138, 950}, {262, 950}},
                          Case{"bridge 210 940 first", 0, {200, 888}, {200, 1012}},
                          Case{"tunnel tunnel 570 600", 90, {580, 724}, {580, 476}}}) {
        const Map map = mapWith("bridge 200 950 second", c.scenery);
        const Cover& cover = map.covers.at(0);
        EXPECT_EQ(std::abs(cover.angle), c.angle) << c.scenery;
        // The cover holds indices into the path's points, and these lie at steps, so the nearest
        // point may be a little off the exact place.
        EXPECT_LT(distance(map.paths[0].points[cover.lowest], c.first), 3) << c.scenery;
        EXPECT_LT(distance(map.paths[0].points[cover.highest], c.last), 3) << c.scenery;
    }
}

TEST(Maps, TextThatMakesNoSenseIsRefusedByLine) {
    for (const Mistake& mistake : std::vector<Mistake>{
             {"corner 580 950 80", "corner 580 950", "test.map: line 4: expected \"corner X Y R\""},
             {"corner 580 950 80", "curl 580 950 80", "line 4: \"curl\" means nothing"},
             {"corner 580 950 80", "cw 20 950 80", "line 4: no straight run"},
             {"to 560 1070", "", "line 7: a path cannot begin or end on"},
             {"bridge 200 950", "bridge 580 600", "line 9: a bridge needs a crossing"},
             {"bridge 200 950 second", "tunnel arch 580 600", "no scenery picture called \"arch\""},
             {"base 390 600", "base 390 6o0", "line 10: \"6o0\" is not a whole number"},
         }) {
        EXPECT_THAT([&] { mapWith(mistake.before, mistake.after); },
                    ThrowsMessage<SourceError>(HasSubstr(mistake.complaint)));
    }
}

TEST(Maps, EachBrokenRuleIsNamed) {
    // The good map must be free of faults, so that each complaint below is owed to the
    // replacement.
    ASSERT_THAT(mapFaults(mapWith()), IsEmpty());
    // Distances are chosen just past the limits: a base at x = 490 is 90 from the side at x = 580,
    // where 95 is needed. The star at y = 1020 has the belt's side at y = 950 between it and the
    // base.
    for (const Mistake& mistake : std::vector<Mistake>{
             {"corner 580 950 80", "corner 580 950 25", "bends too sharply"},
             {"corner 580 200 80\n    corner 200 200", "corner 580 450 80\n corner 200 450",
              "not 1400 to 2600"},
             {"base", "path\nfrom 10 800\ncorner 90 800 50\nto 90 300\nbase", "less than four fifths"},
             {"corner 200 200", "corner 200 100", "path1 leaves the field"},
             {"to 560 1070", "to 600 1070", "the exit of path1 leaves the field"},
             {"to 560 1070", "to 500 1015", "runs into the exit"},
             {"bridge 200 950 second", "", "within 56 of another stretch"},
             {"base 390 600", "base 490 600", "within 95 of a base"},
             {"base 390 600", "base 390 600\nbase 390 500", "touches another"},
             {"star 390 800", "", "three star points"},
             {"star 390 800", "star 390 1020", "no base has a clear shot at the star at (390, 1020)"},
         }) {
        EXPECT_THAT(mapFaults(mapWith(mistake.before, mistake.after)),
                    Contains(HasSubstr(mistake.complaint)));
    }
}

TEST(Maps, TheGameHasEnoughOfEveryKind) {
    const Studio studio(DROVA_CONTENT);
    const MapShelf shelf(studio);
    int twins = 0, covered = 0, manyBases = 0;
    for (const std::string& name : shelf.names()) {
        const Map map = shelf.read(name);
        // A comparison adds 1 when it holds, so each sum counts maps.
        twins += map.paths.size() == 2;
        covered += !map.covers.empty();
        manyBases += map.bases.size() > 1;
    }
    EXPECT_GE(shelf.names().size(), 30u);
    EXPECT_GE(twins, 8);
    EXPECT_GE(covered, 8);
    EXPECT_GE(manyBases, 6);
}

} // namespace
} // namespace drova::pack
