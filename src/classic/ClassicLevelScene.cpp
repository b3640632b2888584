/*
 * Fits the shared level grid to Classic: how far the player has got, the total, the mark on each
 * tile, where the chosen level is kept and where back leads. The highest open level, read from
 * GameConfig, settles both the total and the marks.
 */
#include "classic/ClassicLevelScene.h"

#include "classic/ClassicWorldSelectScene.h"
#include "services/GameConfig.h"
#include "services/Season.h"

namespace drova {
namespace {

constexpr Point kTickOffset{18, 25};
constexpr Point kBadgeOffset{30, 3};
constexpr float kBadgeScale = 0.6f;
constexpr int kMarkDepth = 3;

} // namespace

ScenePtr ClassicLevelScene::scene() {
    return makeScene<ClassicLevelScene>();
}

int ClassicLevelScene::highestOpenNumber() const {
    return GameConfig::getClassicalSeasonMaxLevel(seasonId());
}

void ClassicLevelScene::addSeasonTotal() {
    // The first level is open from the start, and counts only once it has been cleared.
    const int open = highestOpenNumber();
    addTotal(open == 1 ? 0 : open, Season::kLevels);
}

void ClassicLevelScene::markTile(Sprite& tile, int number) const {
    // With 7 as the highest open number, tiles 1 to 6 get the tick. The badge goes to 7, and would
    // go to any higher number passed in.
    if (number < highestOpenNumber()) {
        addMark(tile, Sprite::fromFrame("level_check3.png"), kTickOffset, kMarkDepth);
    } else {
        addMark(tile, Sprite::fromFrame("level_points.png"), kBadgeOffset, kMarkDepth).setScale(kBadgeScale);
    }
}

void ClassicLevelScene::storeCurrentLevel(int level) const {
    GameConfig::setClassicalCurrentLevel(level);
}

void ClassicLevelScene::goBack() {
    leaveFor(ClassicWorldSelectScene::scene());
}

} // namespace drova
