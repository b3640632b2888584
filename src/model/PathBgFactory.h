#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/PathBgManager.h"

namespace drova {

/// Builds the lines under a map's tracks from its path file, and reads the table of their colours.
class PathBgFactory {
public:
    /// The name is a level's path id. An unreadable path file gives neither lines nor colours.
    static PathBgManager create(std::string_view name);

    static void createPathBgParams(PathBgManager& manager);

    /// The lines alone; nothing when the bytes are not JSON. The source names them in the log.
    static std::optional<PathBgManager> parseLines(std::string_view bytes, std::string_view source);

    /// A colour that is missing reads as the empty text, so that every set keeps its place in the table.
    static std::vector<PathBgParams> parseColours(std::string_view bytes, std::string_view source);
};

} // namespace drova
