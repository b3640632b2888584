/*
 * Gives the shared level grid its Puzzle answers through virtual hooks: how far the season is
 * open, the stars to total and mark, where the chosen level is stored and which screen lies
 * behind.
 */
#include "puzzle/LevelScene.h"

#include "model/SpriteFactory.h"
#include "puzzle/WorldSelectScene.h"
#include "services/AchivementManager.h"
#include "services/Config.h"
#include "services/GameConfig.h"

namespace drova {

ScenePtr LevelScene::scene() {
    return makeScene<LevelScene>();
}

int LevelScene::highestOpenNumber() const {
    return GameConfig::getPuzzleSeasonMaxLevel(seasonId());
}

void LevelScene::addSeasonTotal() {
    addStarTotal(AchivementManager::sharedAchivementManager().getSeasonStar(GAME_MODE_PUZZLE, seasonId()),
                 kStarsInSeason);
}

void LevelScene::markTile(Sprite& tile, int number) const {
    // Records are looked up by level, not by tile, so the tile's number goes through levelOf
    // first.
    const int stars = AchivementManager::sharedAchivementManager().getStar(GAME_MODE_PUZZLE, levelOf(number));
    addMark(tile, SpriteFactory::productLevelStar(stars), {}, 2);
}

void LevelScene::storeCurrentLevel(int level) const {
    Config::setCurrentLevel(level);
}

void LevelScene::goBack() {
    leaveFor(WorldSelectScene::scene());
}

} // namespace drova
