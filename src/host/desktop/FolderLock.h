#pragma once

#include <filesystem>

namespace drova {

/// Claims a data folder for one window. The system lifts the claim when the program ends, however it ends.
///
/// Two games would keep each other's records, but they would mix up the one Arcade run and the level in play.
class FolderLock {
public:
    /// Throws std::runtime_error when another game holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

} // namespace drova
