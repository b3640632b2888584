/*
 * Feeds one small map through the map node and the bare parser. The first test loads it as an
 * asset, then reads and writes single tiles inside the grid and past its edges. The second damages
 * the same text in one place at a time and expects no result.
 */
#include "engine/tilemap/TileMap.h"

#include "support/EngineTest.h"

namespace drova {

namespace {

constexpr std::string_view kMap =
    R"(<map orientation="orthogonal" width="3" height="2" tilewidth="16" tileheight="8">
  <tileset firstgid="1" tilewidth="48" tileheight="48" tilecount="36" columns="6"><image source="tiles.png"/></tileset>
  <layer name="walls"><data encoding="csv">1,2,3,
    4, 0,4294967295</data></layer></map>)";

using TileMapTest = EngineTest;

TEST_F(TileMapTest, TilesAreReadAndChangedByRowsFromTheTop) {
    writeAsset("small.tmx", kMap);
    const auto map = TileMap::create("small.tmx");
    EXPECT_EQ(map->getContentSize(), (Size{48, 16}));
    EXPECT_EQ(map->getLayer("floor"), nullptr);

    TileLayer& walls = *map->getLayer("walls");
    walls.setTileGid({1, 1}, 9);
    // Column 3 is past the last one, so the write is dropped. As a flat index it would be 0 * 3 +
    // 3 = 3, the cell of {0, 1}, which must still read 4.
    walls.setTileGid({3, 0}, 7);
    EXPECT_EQ(walls.getTileGid({2, 0}), 3u);
    EXPECT_EQ(walls.getTileGid({0, 1}), 4u);
    EXPECT_EQ(walls.getTileGid({1, 1}), 9u);
    EXPECT_EQ(walls.getTileGid({0, 2}), 0u);
    expectClean();
}

TEST(Tmx, ADamagedMapIsRefused) {
    // -3 * -2 is 6, the true tile count, so a check of the product alone would let that size
    // through.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"width=\"3\"", "width=\"4\""},
        {"width=\"3\" height=\"2\"", "width=\"2000000000\" height=\"2000000000\""},
        {"width=\"3\" height=\"2\"", "width=\"-3\" height=\"-2\""},
        {"tileheight=\"8\"", "tileheight=\"0\""},
        {"columns=\"6\"", ""},
        {"orthogonal", "isometric"},
        {"csv", "base64"},
        {"4294967295", "4294967296"},
        {"1,2", "1,x"},
        {"</map>", ""},
    };
    ASSERT_TRUE(parseTmx(kMap));
    for (const auto& [sound, damaged] : damages) {
        std::string text(kMap);
        EXPECT_FALSE(parseTmx(text.replace(text.find(sound), sound.size(), damaged))) << sound;
    }
}

} // namespace

} // namespace drova
