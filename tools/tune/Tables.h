/*
 * Holds the level tables in memory for editing, and maps their modes to the game's own.
 */
#pragma once

#include <filesystem>

#include "pack/levels/LevelTable.h"
#include "services/GameModes.h"

namespace drova::tune {

/// The three level tables of a content folder.
class Tables {
public:
    explicit Tables(std::filesystem::path content);

    // Changes made through the reference reach the disk only with save(). The index is not
    // checked.
    pack::LevelTable& of(pack::Mode mode) { return tables_[static_cast<std::size_t>(mode)]; }
    void save() const;

private:
    std::filesystem::path fileOf(pack::Mode mode) const;

    std::filesystem::path content_;
    std::vector<pack::LevelTable> tables_;
};

GameModes gameModeOf(pack::Mode mode);

} // namespace drova::tune
