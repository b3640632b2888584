#include "model/LevelFactory.h"
#include "support/FieldTest.h"

namespace drova {
namespace {

/// Classic and Puzzle paint their tracks; Arcade does not.
struct TrackGroove : FieldTest, testing::WithParamInterface<GameModes> {
    TrackGroove() : FieldTest(GetParam()) {
        launch(Drawing::On);
        level["path_id"] = "grooved";
        writeAsset("paths/grooved.json", R"({"paths":[
            {"path_type":"path1","path":[{"x":0,"y":800},{"x":200,"y":800},{"x":400,"y":800},{"x":600,"y":800}]},
            {"path_type":"path2","path":[{"x":0,"y":200},{"x":200,"y":200},{"x":400,"y":200},{"x":600,"y":200}]}]})");
        // The packaged ground of the first level, whichever that is.
        level["textures"][0]["name"] = LevelFactory::createLevel(mode(), 1).getTextures().front();
    }

    /// In the middle of both paths, before the first balls have come that far.
    std::array<Color, 2> grooves() {
        start();
        const Image picture = screenshot();
        return {picture.at(300, Layout::HEIGHT - kUpperY), picture.at(300, Layout::HEIGHT - kLowerY)};
    }
};

INSTANTIATE_TEST_SUITE_P(, TrackGroove, testing::Values(GAME_MODE_CLASSIC, GAME_MODE_PUZZLE),
                         [](const auto& each) { return modeName(each.param); });

TEST_P(TrackGroove, IsPaintedAlongBothPathsOnlyOnASingleGroundThatHasAColourSet) {
    const auto painted = grooves();

    level["textures"].append(level["textures"][0]);
    const auto bare = grooves();
    EXPECT_NE(painted[0], bare[0]);
    EXPECT_NE(painted[1], bare[1]);

    level["textures"].resize(1);
    writeAsset("level/pc.json", "{}");
    EXPECT_EQ(grooves(), bare);
}

} // namespace
} // namespace drova
