#pragma once

#include "engine/tilemap/TileLayer.h"

namespace drova {

/// A TMX map on the screen: its layers are its first children. It is as large as its grid and is anchored
/// at its lower left corner.
class TileMap : public Node {
public:
    /// Never null: a missing or damaged file is reported and gives an empty map.
    static std::shared_ptr<TileMap> create(std::string_view file);

    Size getTileSize() const { return tileSize_; }
    /// Null when the map has no such layer.
    TileLayer* getLayer(std::string_view name) const;

protected:
    /// False, and reported, when the file is missing or damaged.
    bool initWithTmxFile(std::string_view file);
    std::span<TileLayer* const> layers() const { return layers_; }

private:
    Size tileSize_;
    std::vector<TileLayer*> layers_;
};

} // namespace drova
