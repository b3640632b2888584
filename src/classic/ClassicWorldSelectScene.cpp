/*
 * Shows the Classic seasons and leads to the levels of the chosen one. The highest open season is
 * worked out from the number of open levels as the screen starts, stored in GameConfig, and read
 * back from there by highestOpenSeason.
 */
#include "classic/ClassicWorldSelectScene.h"

#include <array>

#include "classic/ClassicLevelScene.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/Season.h"

namespace drova {
namespace {

constexpr std::array<const char*, Season::kClassicSeasons> kSeasonWords{"Easy", "Medium", "Difficult"};
constexpr float kWordDrop = 36;
constexpr float kWordScale = 1.2f;

} // namespace

ScenePtr ClassicWorldSelectScene::scene() {
    return makeScene<ClassicWorldSelectScene>();
}

bool ClassicWorldSelectScene::init() {
    const int openLevels = AchivementManager::sharedAchivementManager().getAllClassicUnlockLevel();
    // Has to come before initSeasons, so that no page is built from an older value of the setting
    // that highestOpenSeason reads.
    GameConfig::setClassicalMaxSeason(Season::getUnlockClassicSeason(GAME_MODE_CLASSIC, openLevels));

    AssetsHelper::loadClassicWorldSelectScene();
    initSeasons({
        .seasonCount = Season::kClassicSeasons,
        .pictureStem = "goal_world_select",
        .hintStem = "goal_collect",
        .hintGap = 15,
        .closingFrame = "goal_world_coming.png",
    });
    addTotal(openLevels, Season::kClassicSeasons * Season::kLevels);
    return true;
}

int ClassicWorldSelectScene::highestOpenSeason() const {
    return GameConfig::getClassicalMaxSeason();
}

void ClassicWorldSelectScene::labelSeason(int season, Point centre, bool) {
    // Seasons count from 1 and the words from 0, so season 1 is "Easy". A number outside 1 to
    // kClassicSeasons would read past the array.
    auto word = Label::withBitmapFont(AssetsHelper::FONT_DEFAULT, kSeasonWords[season - 1]);
    word->setScale(kWordScale);
    pageLayer().addChild(std::move(word), centre - at(0, kWordDrop), 2);
}

ScenePtr ClassicWorldSelectScene::levelScene() const {
    return ClassicLevelScene::scene();
}

} // namespace drova
