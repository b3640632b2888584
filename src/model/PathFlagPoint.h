#pragma once

#include <string>

namespace drova {

/// Where a shot ball touched a chain.
struct PathFlagPoint {
    int ballIndex = 0;    ///< The ball it touched, counted along the chain.
    int pathIndex = 0;    ///< The path point where it will sit.
    std::string pathName; ///< "path1" or "path2".
};

} // namespace drova
