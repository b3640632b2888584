#include "engine/core/Files.h"

#include <fstream>
#include <pugixml.hpp>

#include "engine/core/Log.h"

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

TextTable plainValues(pugi::xml_node dictionary) {
    TextTable table;
    for (const pugi::xml_node key : dictionary.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string_view kind = value.name();
        if (kind == "true" || kind == "false") {
            table[key.child_value()] = kind;
        } else if (kind == "string" || kind == "integer" || kind == "real" || kind == "data") {
            table[key.child_value()] = value.child_value();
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
    pugi::xml_document document;
    const bool parsed = document.load_buffer_inplace(bytes->data(), bytes->size(),
                                                     pugi::parse_default | pugi::parse_ws_pcdata_single);
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!parsed || !dictionary) {
        reportMissing(name, "not a property list");
        return {};
    }
    return plainValues(dictionary);
}

} // namespace drova
