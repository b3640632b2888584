/*
 * Loads all 850 packed levels of the three modes and checks that the pictures they name exist and
 * that their scenery hides the right stretch of path. Both tests call
 * AssetsHelper::loadGameScene() before they look up a frame.
 */
#include <set>

#include "model/LevelFactory.h"
#include "model/PathFactory.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "support/GameTest.h"

namespace drova {
namespace {

using PackedLevels = GameTest;

// The frame has to be loaded already, because what get() returns is dereferenced at once.
Size sizeOf(std::string_view frame) {
    return frameCache().get(frame)->rect.size;
}

/// A picture placed by its top left corner lies over the middle of the stretch that it hides.
void expectSceneryOnItsTrack(const Level& level) {
    const PathManager paths = PathFactory::create(level.getPathId());
    ASSERT_NE(paths.randomPath("path1"), nullptr);
    for (const MapNPC& scenery : level.getMapNPC()) {
        const Path* path = paths.randomPath(scenery.beCoveredPathName);
        ASSERT_NE(path, nullptr);
        const Size size = sizeOf(scenery.name);
        // Y grows upwards, so the centre lies below the corner: a picture of 140 by 140 with its
        // corner at (100, 300) has its centre at (170, 230).
        const Point centre = scenery.position + at(size.width / 2, -size.height / 2);
        // Both bounds are indexes along the path, so a stretch from 70 to 200 has its middle at
        // index 135.
        const Point middle = path->get((scenery.npcDown + scenery.npcUp) / 2).position;
        EXPECT_LT(distance(centre, middle), Layout::BALL_RADIUS / 4) << scenery.name;
    }
}

TEST_F(PackedLevels, EveryLevelLoadsWithItsGroundItsPathsAndItsScenery) {
    AssetsHelper::loadGameScene();
    for (const auto& [mode, count] :
         {std::pair{GAME_MODE_CLASSIC, 300}, {GAME_MODE_PUZZLE, 500}, {GAME_MODE_ARCADE, 50}}) {
        std::set<std::string> mapsSeen;
        for (int number = 1; number <= count; ++number) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", level " + std::to_string(number));
            const Level level = LevelFactory::createLevel(mode, number);
            ASSERT_EQ(level.getId(), number);
            EXPECT_TRUE(files().exists(AssetsHelper::getGameFileName(level.getTextures().at(0))));
            for (const MapWidget& widget : level.getMapWidget()) {
                EXPECT_TRUE(frameCache().contains(widget.name)) << widget.name;
            }
            // Insertion succeeds only for a map not yet met in this mode, so the scenery is
            // compared for the first level on each map. The set starts empty for the next mode,
            // which checks a shared map again.
            if (mapsSeen.insert(level.getPathId()).second) {
                expectSceneryOnItsTrack(level);
            }
        }
    }
    expectClean();
}

// The packer turns a map's centres into corners with these sizes; see tools/pack/levels/Map.h.
TEST_F(PackedLevels, TheGunAndTheStarAreTheSizeThatTheMapsAllowFor) {
    AssetsHelper::loadGameScene();
    EXPECT_EQ(sizeOf("shooter.png"), (Size{140, 140}));
    EXPECT_EQ(sizeOf("large_star.png"), (Size{96, 96}));
}

} // namespace
} // namespace drova
