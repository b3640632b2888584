#pragma once

#include <filesystem>

namespace drova {

/// Claims a data folder for one window. The system lifts the claim when the program ends, however it ends.
///
/// A list of records is one setting, so a second game would save its own list over the first one's.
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
