#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

/// A tile's number in its map. 0 is no tile.
using Gid = std::uint32_t;

/// What a TMX file says: an upright grid, one picture cut into tiles, and layers of tile numbers.
struct Tmx {
    struct Tileset {
        Gid firstGid = 1;
        int tileWidth = 0;
        int tileHeight = 0;
        int margin = 0;
        int spacing = 0;
        int columns = 0;
        int tileCount = 0;
        std::string image; ///< Named from the map's own folder.
    };
    struct Layer {
        std::string name;
        std::vector<Gid> gids; ///< Row by row from the top; exactly columns x rows of them.
    };

    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    Tileset tileset;
    std::vector<Layer> layers; ///< From the bottom up.
};

/// Reads an orthogonal map with one embedded tileset and CSV layers. Anything else gives nothing.
/// The result never holds more tiles than the file has bytes.
std::optional<Tmx> parseTmx(std::string_view bytes);

} // namespace drova
