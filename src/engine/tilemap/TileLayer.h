#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/Tmx.h"

namespace drova {

/// A place in a map's grid. Rows are counted from the top.
struct Cell {
    int column = 0;
    int row = 0;
};

/// One sheet of a map's tiles, which can be read and changed. Each tile is drawn to fill its cell, so the
/// picture may be finer than the grid.
class TileLayer : public Node {
public:
    TileLayer(const Tmx& map, const Tmx::Layer& layer, std::shared_ptr<Texture> texture);

    /// 0 outside the grid.
    Gid getTileGid(Cell cell) const { return contains(cell) ? gids_[indexOf(cell)] : 0; }
    /// Does nothing outside the grid. A number that the tileset lacks is kept, and shows nothing.
    void setTileGid(Cell cell, Gid gid);

    Texture& getTexture() const { return *texture_; }

protected:
    void draw(Canvas& canvas, const Pen& pen) const override;

private:
    bool contains(Cell cell) const;
    int indexOf(Cell cell) const { return cell.row * columns_ + cell.column; }
    std::optional<Rect> sourceOf(Gid gid) const;

    int columns_;
    int rows_;
    Size cellSize_;
    Tmx::Tileset tileset_;
    std::shared_ptr<Texture> texture_;
    std::vector<Gid> gids_;
};

} // namespace drova
