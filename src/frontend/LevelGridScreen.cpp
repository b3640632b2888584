/*
 * Fills a row of pages with one tile for each level of the current season, open up to
 * highestOpenNumber() and locked beyond it. init() loads the pictures first, then sets up the
 * pages, then places the tiles, since each step uses what the one before it made. A chosen number
 * comes back through onChosen(), is stored as a level and leads to the game by way of the loading
 * screen. Subclasses supply the progress, the marks and the storage.
 */
#include "frontend/LevelGridScreen.h"

#include "engine/Engine.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/Season.h"

namespace drova {
namespace {

constexpr int kPageCount = 4;
constexpr float kNumberRise = 6;

} // namespace

LevelGridScreen::LevelGridScreen(const char* name, TargetScenes game)
    : SelectionScreen({.onStage = name, .atDestruction = name, .separator = ":"}), game_(game) {}

bool LevelGridScreen::init() {
    AssetsHelper::loadLevelScene();
    initSelection(kPageCount, Layout::WIDTH);
    initWithSeasonId(GameConfig::getCurrentSeason());
    return true;
}

void LevelGridScreen::initWithSeasonId(int season) {
    // Set before the hooks below are called, because they can read it through seasonId() and
    // levelOf().
    seasonId_ = season;
    addSeasonTotal();

    // The frame knows which copy of the sheet was really loaded, the converted or the packed one.
    const FramePtr lock = frameCache().get("level_lock.png");
    auto& tiles = pageLayer().addChild(SpriteBatchNode::create(lock->texture, Season::kLevels), 1);
    const int highestOpen = highestOpenNumber();
    for (int number = 1; number <= Season::kLevels; ++number) {
        if (number <= highestOpen) {
            addOpenTile(tiles, number);
        } else {
            tiles.addChild(std::make_shared<Sprite>(lock), placeOf(number));
        }
    }
}

Point LevelGridScreen::placeOf(int number) const {
    // Rows are counted over the whole season, then split into pages. With five columns and five
    // rows, number 28 has column 2 and row 5, so it stands on page 1, in the top row, third from
    // the left.
    const int rowsOnPage = Layout::LEVEL_MAX_ROW_POS + 1;
    const int column = (number - 1) % Layout::LEVEL_MAX_COL;
    const int row = (number - 1) / Layout::LEVEL_MAX_COL;
    return onPage(row / rowsOnPage, at(Layout::LEVEL_MIN_X + Layout::LEVEL_BLOCK_SIZE * column,
                                       Layout::LEVEL_MAX_Y - Layout::LEVEL_BLOCK_SIZE * (row % rowsOnPage)));
}

void LevelGridScreen::addOpenTile(Node& tiles, int number) {
    auto& tile = tiles.addChild(Sprite::fromFrame("level_block.png"), placeOf(number));
    offer(tile, number);
    markTile(tile, number);
    pageLayer().addChild(Label::withBitmapFont(AssetsHelper::FONT_DEFAULT, std::to_string(number)),
                         tile.getPosition() + at(0, kNumberRise), 2);
}

Sprite& LevelGridScreen::addMark(Sprite& tile, std::shared_ptr<Sprite> mark, Point offset, int z) {
    // Read before the move below empties the pointer. Half the size turns the wanted corner into
    // the centre by which a sprite is placed.
    const Size size = mark->getContentSize();
    return tile.addChild(std::move(mark), offset + at(size.width / 2, size.height / 2), z);
}

int LevelGridScreen::levelOf(int number) const {
    return Season::getBaseNumber(seasonId_) + number;
}

void LevelGridScreen::onChosen(int number) {
    goToGameScene(number);
}

void LevelGridScreen::goToGameScene(int number) {
    markLeaving();
    // Stored before the fade starts, so the level is in place when the game screen is built.
    storeCurrentLevel(levelOf(number));
    LoadingScene::fadeTo(game_);
}

} // namespace drova
