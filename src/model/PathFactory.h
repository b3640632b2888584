#pragma once

#include <string_view>

#include "model/PathManager.h"

namespace drova {

/// Reads a path file into the paths that balls roll on. An unreadable file gives none.
class PathFactory {
public:
    /// The name is a level's path id.
    static PathManager create(std::string_view name);

    /// The source names the bytes in the log.
    static PathManager parse(std::string_view bytes, std::string_view source);
};

} // namespace drova
