#pragma once

#include <array>

#include "engine/tilemap/TileMap.h"

namespace drova::tank {

/// The ground of a battle. It fits the map into the window and knows where a tank or a shell may stand.
/// All its measures are the map's own pixels, from the map's lower left corner.
class TileMapInfo {
public:
    static std::unique_ptr<TileMapInfo> createMapInfoWithFile(std::string_view file);
    void initMapInfoWithFile(std::string_view file);

    /// True when the rectangle leaves the map or has a corner on a wall.
    bool collisionTest(const Rect& rect) const;
    /// Clears the breakable walls under the rectangle's corners.
    void breakWalls(const Rect& rect);
    /// The scale at which a picture of this height stands just under two tiles high.
    float tankScale(float pictureHeight) const;

    const std::shared_ptr<TileMap>& getTileMap() const { return map_; }
    void setTileMap(std::shared_ptr<TileMap> map);

private:
    bool isOutside(const Rect& rect) const;
    std::array<Cell, 4> cornerCells(const Rect& rect) const;

    std::shared_ptr<TileMap> map_;
    TileLayer* walls_ = nullptr;
};

} // namespace drova::tank
