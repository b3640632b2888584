#pragma once

#include "engine/tilemap/TileMap.h"

namespace drova {

/// A tiled ground for an Arcade level, drawn unsmoothed so that no seam shows between its tiles.
class ArcadeMap : public TileMap {
public:
    /// Null when the file does not load.
    static std::shared_ptr<ArcadeMap> gameMapWithTMXFile(std::string_view file);

    void extraInit() { enableAnitiAliasForEachLayer(); }
    void enableAnitiAliasForEachLayer();
};

} // namespace drova
