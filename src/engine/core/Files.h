#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace drova {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// The packaged files and the one folder the game may write to.
///
/// A name is looked up in the asset folders, in order, and cannot climb out of them. The only absolute
/// names allowed are those inside the writable folder.
class Files {
public:
    /// Ends with a separator.
    const std::string& writablePath() const;

    std::optional<std::filesystem::path> fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;

    /// The whole file. One that cannot be read is reported as missing.
    std::optional<std::string> read(std::string_view name) const;

    /// The plain values of a property list's top dictionary, as texts. Empty, and reported, when unreadable.
    TextTable readDictionary(std::string_view name) const;
};

} // namespace drova
