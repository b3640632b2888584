#include "engine/core/Files.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"

namespace drova {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> ifFile(fs::path path) {
    std::error_code error;
    return fs::is_regular_file(path, error) ? std::optional(std::move(path)) : std::nullopt;
}

std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!stream.seekg(0).read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

TextTable plainValues(Property dictionary) {
    TextTable table;
    for (const auto& [key, value] : dictionary.entries()) {
        if (value.isPlain()) {
            table[std::string(key)] = value.text();
        }
    }
    return table;
}

} // namespace

Files::Files(const fs::path& writableFolder, std::vector<fs::path> assetFolders)
    : writablePath_((fs::absolute(writableFolder) / "").lexically_normal()),
      assetFolders_(std::move(assetFolders)) {
    std::error_code ignored;
    fs::create_directories(writablePath_, ignored);
}

const std::string& Files::writablePath() const {
    return writablePath_;
}

std::optional<fs::path> Files::fullPath(std::string_view name) const {
    // The system would read only as far as a zero byte, and so open another file than the one checked here.
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const fs::path path = fs::path(name).lexically_normal();
    if (path.is_absolute()) {
        return path.native().starts_with(writablePath_) ? ifFile(path) : std::nullopt;
    }
    if (*path.begin() == "..") {
        return std::nullopt;
    }
    for (const fs::path& folder : assetFolders_) {
        if (auto found = ifFile(folder / path)) {
            return found;
        }
    }
    return std::nullopt;
}

bool Files::exists(std::string_view name) const {
    return fullPath(name).has_value();
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = fullPath(name);
    if (!path) {
        reportMissing(name);
        return std::nullopt;
    }
    auto bytes = readWhole(*path);
    if (!bytes) {
        reportMissing(name, "cannot be read");
    }
    return bytes;
}

TextTable Files::readDictionary(std::string_view name) const {
    auto bytes = read(name);
    if (!bytes) {
        return {};
    }
    const PropertyList list(*bytes);
    if (!list.top().isDictionary()) {
        reportMissing(name, "not a property list");
        return {};
    }
    return plainValues(list.top());
}

} // namespace drova
