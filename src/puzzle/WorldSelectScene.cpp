/*
 * Shows the Puzzle seasons to choose from, with a star tally on each open one and a total for them
 * all. The base screen lays out the pages from the settings given in init, and asks the overrides
 * for the highest open season, the labels and the scene to enter.
 */
#include "puzzle/WorldSelectScene.h"

#include "puzzle/LevelScene.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/Layout.h"

namespace drova {

ScenePtr WorldSelectScene::scene() {
    return makeScene<WorldSelectScene>();
}

bool WorldSelectScene::init() {
    // Loaded before the seasons are laid out from their pictures.
    AssetsHelper::loadWorldSelectScene();
    initSeasons({
        .seasonCount = Season::kPuzzleSeasons,
        .pictureStem = "world_select",
        .hintStem = "collect",
        .hintGap = 20,
        .closingFrame = "world_coming.png",
    });
    addStarTotal(AchivementManager::sharedAchivementManager().getAllStar(GAME_MODE_PUZZLE),
                 Season::kPuzzleSeasons * LevelScene::kStarsInSeason);
    return true;
}

int WorldSelectScene::highestOpenSeason() const {
    return GameConfig::getPuzzleMaxSeason();
}

void WorldSelectScene::labelSeason(int season, Point centre, bool isOpen) {
    // A closed season gets neither tally nor star.
    if (!isOpen) {
        return;
    }
    const int stars = AchivementManager::sharedAchivementManager().getSeasonStar(GAME_MODE_PUZZLE, season);
    const auto& tally = pageLayer().addChild(makeTally(stars, LevelScene::kStarsInSeason), centre, 2);
    // Half the tally's height plus the gap, so the star hangs below it whatever its height.
    const float drop = tally.getContentSize().height / 2 + Layout::WORLD_STAR_GAP;
    pageLayer().addChild(Sprite::fromFrame("star.png"), centre - at(0, drop), 2);
}

ScenePtr WorldSelectScene::levelScene() const {
    return LevelScene::scene();
}

} // namespace drova
