#pragma once

#include <filesystem>
#include <vector>

namespace drova {

/// The packaged files, found from where the game's library lies: in the build tree or once installed.
std::filesystem::path packagedFolder();

/// The player's own folder, if one is given, and then the packaged one.
std::vector<std::filesystem::path> assetFolders(const std::filesystem::path& searchedFirst);

/// $XDG_DATA_HOME/drova, or ~/.local/share/drova.
std::filesystem::path defaultDataFolder();

} // namespace drova
