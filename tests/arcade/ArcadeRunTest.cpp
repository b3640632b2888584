/*
 * Checks what the end of a level or of a run leaves in the store: lives, best marks and a place
 * among the records. The tests call ArcadeRun directly, without a screen.
 */
#include "arcade/ArcadeRun.h"

#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "support/GameTest.h"

namespace drova {
namespace {

using StoredArcadeRun = GameTest;

TEST_F(StoredArcadeRun, FourLevelsBringALifeOnceInARun) {
    for (int run = 0; run < 2; ++run) {
        std::vector<int> generous;
        for (int level = 1; level <= ArcadeRun::kLastLevel; ++level) {
            GameConfig::setPlayLive(0);
            ArcadeRun::clearLevel(level, 0);
            ArcadeRun::clearLevel(level, 0);
            // The level is entered once per life gained, so a second life from the repeated
            // clearing would list it twice.
            generous.insert(generous.end(), GameConfig::getPlayLive(), level);
        }
        EXPECT_EQ(generous, (std::vector{7, 15, 24, 35}));
        // Ending the run makes the same four levels generous again in the next round.
        ArcadeRun::finish(ArcadeRun::kLastLevel, 0);
    }
}

TEST_F(StoredArcadeRun, AFourthLifeIsForfeit) {
    GameConfig::setPlayLive(3);
    EXPECT_EQ(ArcadeRun::clearLevel(15, 0), std::nullopt);
    EXPECT_EQ(GameConfig::getPlayLive(), 3);
    // The gift counts as made although no life was added.
    EXPECT_TRUE(GameConfig::getSecondAddHP());
}

TEST_F(StoredArcadeRun, TheBestLevelRisesEvenWithALowerScore) {
    ArcadeRun::finish(3, 900);
    ArcadeRun::finish(6, 400);
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 900U);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 6);
}

TEST_F(StoredArcadeRun, APlaceIsWonByBeatingItOrFindingItEmpty) {
    const struct {
        const char* records;
        unsigned total;
        std::optional<int> place;
    } cases[] = {
        {"", 0, std::nullopt},
        {"[]", 0, 0},
        {R"([{"score":500}])", 500, 1},
        {R"([{"score":500},{"score":400}])", 10, 2},
        {R"([{"score":500},{"score":400},{"score":300}])", 401, 1},
        {R"([{"score":500},{"score":400},{"score":300}])", 300, std::nullopt},
    };
    // Places count from 0 and a tie ranks below: 401 beats 400 and takes place 1, while 300 only
    // equals the third score and gets none.
    for (const auto& [records, total, place] : cases) {
        GameConfig::setArcadeAchivement(records);
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        EXPECT_EQ(ArcadeRun::finish(1, total), place) << records;
    }
}

} // namespace
} // namespace drova
