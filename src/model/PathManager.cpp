/*
 * Keeps paths in lists by type, picks one at random and thins them all.
 */
#include "model/PathManager.h"

#include "services/GameUtils.h"

namespace drova {

void PathManager::addPath(std::string_view type, Path path) {
    paths_[std::string(type)].push_back(std::move(path));
}

const Path* PathManager::randomPath(std::string_view type) const {
    const auto entry = paths_.find(type);
    if (entry == paths_.end()) {
        return nullptr;
    }
    // addPath makes an entry only together with a path, so no list is empty and last is at least
    // 0.
    const int last = static_cast<int>(entry->second.size()) - 1;
    return &entry->second[last == 0 ? 0 : GameUtils::random(0, last)];
}

void PathManager::reducePath() {
    for (auto& [type, paths] : paths_) {
        for (Path& path : paths) {
            path.reducePath();
        }
    }
}

} // namespace drova
