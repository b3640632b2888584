/*
 * Keeps its own tile numbers, row by row from the top, and draws them from one shared tileset
 * picture. draw looks up each number afresh through sourceOf, so a change by setTileGid shows at
 * the next draw.
 */
#include "engine/tilemap/TileLayer.h"

#include "engine/draw/Canvas.h"

namespace drova {

TileLayer::TileLayer(const Tmx& map, const Tmx::Layer& layer, std::shared_ptr<Texture> texture)
    : columns_(map.columns),
      rows_(map.rows),
      cellSize_{static_cast<float>(map.tileWidth), static_cast<float>(map.tileHeight)},
      tileset_(map.tileset),
      texture_(std::move(texture)),
      gids_(layer.gids) {
    setName(layer.name);
}

void TileLayer::setTileGid(Cell cell, Gid gid) {
    if (contains(cell)) {
        gids_[indexOf(cell)] = gid;
    }
}

bool TileLayer::contains(Cell cell) const {
    return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
}

// The lower bound is tested first, since the unsigned subtraction would wrap. With firstGid 1, 4
// columns, 32 pixel tiles, margin 1 and spacing 2, number 6 has index 5, so column 1 and row 1,
// and its corner is 1 + 1 * 34 = 35 both ways.
std::optional<Rect> TileLayer::sourceOf(Gid gid) const {
    const Tmx::Tileset& set = tileset_;
    if (gid < set.firstGid || gid - set.firstGid >= static_cast<Gid>(set.tileCount)) {
        return std::nullopt;
    }
    const int index = static_cast<int>(gid - set.firstGid);
    return Rect{at(set.margin + index % set.columns * (set.tileWidth + set.spacing),
                   set.margin + index / set.columns * (set.tileHeight + set.spacing)),
                {static_cast<float>(set.tileWidth), static_cast<float>(set.tileHeight)}};
}

void TileLayer::draw(Canvas& canvas, const Pen& pen) const {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (const auto source = sourceOf(getTileGid({column, row}))) {
                // Rows count down but y grows upwards: with 10 rows of height 32, row 0 starts at
                // 288.
                const Point corner = at(column * cellSize_.width, (rows_ - 1 - row) * cellSize_.height);
                canvas.drawPicture(pen, texture_.get(), *source, {corner, cellSize_});
            }
        }
    }
}

} // namespace drova
