#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace drova {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// The packaged files and the one folder the game may write to.
///
/// A name is looked up in the asset folders, in order, and cannot climb out of them. The first folder that
/// holds the name decides: a folder, a FIFO or a device found there is reported, and the file is missing. The
/// only absolute names allowed are those inside the writable folder.
class Files {
public:
    /// Makes the writable folder if it can. What is later written there reports its own failure.
    Files(const std::filesystem::path& writableFolder, std::vector<std::filesystem::path> assetFolders);

    /// Ends with a separator.
    const std::string& writablePath() const;

    std::optional<std::filesystem::path> fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;

    /// The whole file. One that cannot be read is reported as missing, and so is one of more than
    /// `mostBytes`, before anything of it is read. Each reader sets that bound far above any real file of its
    /// kind, so that only a wrong file meets it.
    std::optional<std::string> read(std::string_view name, std::size_t mostBytes) const;

    /// What a parser, which returns an optional, makes of the whole file. A file that it refuses is reported
    /// with the complaint.
    template <class Parser>
    auto parse(std::string_view name, std::size_t mostBytes, Parser parser,
               std::string_view complaint) const {
        const auto bytes = read(name, mostBytes);
        auto result = bytes ? parser(*bytes) : std::nullopt;
        if (bytes && !result) {
            reportMissing(name, complaint);
        }
        return result;
    }

    /// The plain values of a property list's top dictionary, as texts. Empty, and reported, when unreadable.
    TextTable readDictionary(std::string_view name, std::size_t mostBytes) const;

private:
    std::string writablePath_;
    std::vector<std::filesystem::path> assetFolders_;
};

} // namespace drova
