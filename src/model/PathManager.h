#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/Path.h"

namespace drova {

/// The paths of a map by their type, "path1" or "path2".
class PathManager {
public:
    void addPath(std::string_view type, Path path);

    /// Null when there is none of the type. Lots are drawn only when there are several.
    /// The path stays where it is until another is added.
    const Path* randomPath(std::string_view type) const;

    /// Thins every path.
    void reducePath();

private:
    std::map<std::string, std::vector<Path>, std::less<>> paths_;
};

} // namespace drova
