#pragma once

#include <filesystem>

// Folders that refuse to be written to. Both change the calling process for good, so they belong in a Child.
namespace drova::stress {

/// A small file system over the folder, seen by this process alone. Where the system allows no such thing,
/// a limit on the size of files stands in for it.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder);
    ~SmallDisk() { makeRoom(); }

    bool isReal() const { return isReal_; }
    void fill(int bytesLeft) const;
    void makeRoom() const;

private:
    std::filesystem::path ballast_;
    bool isReal_;
};

/// From then on root too is refused what file modes forbid.
void heedPermissions();

/// The folder and its files cannot be written while this lives, even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder() { allowWriting(std::filesystem::perm_options::add); }

private:
    void allowWriting(std::filesystem::perm_options change) const;

    std::filesystem::path folder_;
};

} // namespace drova::stress
