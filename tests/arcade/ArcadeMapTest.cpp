/*
 * Checks that a map is made from a proper file, while one without content gives a null pointer
 * instead.
 */
#include "arcade/ArcadeMap.h"

#include "support/EngineTest.h"

namespace drova {

namespace {

using ArcadeMapTest = EngineTest;

TEST_F(ArcadeMapTest, OnlyAFileThatLoadsGivesAMap) {
    EXPECT_NE(ArcadeMap::gameMapWithTMXFile("Round5.tmx"), nullptr);
    writeAsset("damaged.tmx", "<map/>");
    EXPECT_EQ(ArcadeMap::gameMapWithTMXFile("damaged.tmx"), nullptr);
}

} // namespace

} // namespace drova
