/*
 * Fits a tile map into the window and answers whether a rectangle may stand on it. The rules look
 * at the four corners of the rectangle: each is turned into a cell, and the tile there decides
 * whether it blocks or breaks. setTileMap() comes first, since the other methods measure by the
 * map it stores.
 */
#include "sidegames/tank/TileMapInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sidegames/Basics.h"

namespace drova::tank {

namespace {

/// The map's other layer, "layer_1", is the floor and plays no part in the rules.
constexpr std::string_view kWallLayer = "layer_0";
/// How much narrower a tank is than a lane of two tiles.
constexpr float kLaneClearance = 4;

bool isBlocking(Gid gid) {
    return gid == 5 || gid == 6 || (gid >= 11 && gid <= 26) || gid == 31 || gid == 32;
}

bool isBreakable(Gid gid) {
    // These lie within the blocking range of 11 to 26, so clearing one opens the cell.
    return gid == 13 || gid == 14 || gid == 19 || gid == 20;
}

} // namespace

std::unique_ptr<TileMapInfo> TileMapInfo::createMapInfoWithFile(std::string_view file) {
    auto info = std::make_unique<TileMapInfo>();
    info->initMapInfoWithFile(file);
    return info;
}

void TileMapInfo::initMapInfoWithFile(std::string_view file) {
    setTileMap(TileMap::create(file));
    const Size size = map_->getContentSize();
    const float scale = size.height > 0 ? windowSize().height / size.height : 1;
    printLine("orMapSize: %f,%f", size.width, size.height);
    printLine("orTileSize: %f,%f", map_->getTileSize().width, map_->getTileSize().height);
    printLine("ddd,%f", scale);
    map_->setScale(scale);
    // Half the scaled size is taken off the centre: a map of 800 by 600 at scale 2 starts 800 left
    // of it and 600 below.
    map_->setPosition(windowCentre() - Point{size.width, size.height} * (scale / 2));
}

void TileMapInfo::setTileMap(std::shared_ptr<TileMap> map) {
    map_ = std::move(map);
    walls_ = map_->getLayer(kWallLayer);
}

bool TileMapInfo::collisionTest(const Rect& rect) const {
    // A corner on the bottom edge would lie in the row below the last.
    if (isOutside(rect) || rect.minY() == 0) {
        return true;
    }
    // Without a wall layer only the edges of the map block.
    return walls_ && std::ranges::any_of(cornerCells(rect),
                                         [this](Cell cell) { return isBlocking(walls_->getTileGid(cell)); });
}

void TileMapInfo::breakWalls(const Rect& rect) {
    if (isOutside(rect) || !walls_) {
        return;
    }
    for (const Cell cell : cornerCells(rect)) {
        if (isBreakable(walls_->getTileGid(cell))) {
            walls_->setTileGid(cell, 0);
        }
    }
}

float TileMapInfo::tankScale(float pictureHeight) const {
    // With tiles 16 high the target is 2 * 16 - 4 = 28, so a picture of 56 is halved.
    return pictureHeight > 0 ? (2 * map_->getTileSize().height - kLaneClearance) / pictureHeight : 1;
}

bool TileMapInfo::isOutside(const Rect& rect) const {
    const Size size = map_->getContentSize();
    return rect.minX() < 0 || rect.maxX() >= size.width || rect.minY() < 0 || rect.maxY() >= size.height;
}

std::array<Cell, 4> TileMapInfo::cornerCells(const Rect& rect) const {
    const Size tile = map_->getTileSize();
    const float top = map_->getContentSize().height;
    const auto cellAt = [&](float x, float y) {
        // Rows count from the top while y grows upwards: on a map 240 high with tiles of 16, y =
        // 230 gives 10 / 16, row 0.
        return Cell{static_cast<int>(x / tile.width), static_cast<int>((top - y) / tile.height)};
    };
    return {cellAt(rect.minX(), rect.minY()), cellAt(rect.minX(), rect.maxY()),
            cellAt(rect.maxX(), rect.maxY()), cellAt(rect.maxX(), rect.minY())};
}

} // namespace drova::tank
