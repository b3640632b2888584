/*
 * Loads each mode's level table from the content folder at construction and writes them back on
 * request.
 */
#include "tune/Tables.h"

#include "pack/Files.h"

namespace drova::tune {

Tables::Tables(std::filesystem::path content) : content_(std::move(content)) {
    for (const pack::Mode mode : pack::kModes) {
        // Pushed in the order of pack::kModes, which must match the enum's values because of()
        // uses those as the index.
        tables_.push_back(parseLevelTable(mode, fileOf(mode), pack::readFile(fileOf(mode))));
    }
}

// Rewrites each table, changed or not.
void Tables::save() const {
    for (const pack::LevelTable& table : tables_) {
        pack::writeFile(fileOf(table.mode), formatLevelTable(table));
    }
}

std::filesystem::path Tables::fileOf(pack::Mode mode) const {
    return content_ / "levels" / (nameOf(mode) + ".levels");
}

GameModes gameModeOf(pack::Mode mode) {
    // In the order of pack::Mode. A mode beyond these makes at() throw std::out_of_range.
    constexpr std::array kGameModes{GAME_MODE_CLASSIC, GAME_MODE_PUZZLE, GAME_MODE_ARCADE};
    return kGameModes.at(static_cast<std::size_t>(mode));
}

} // namespace drova::tune
