/*
 * Keeps one shared texture per file name, so that repeated requests get the same object. A request
 * looks in the map first, then either decodes the whole picture or, when the renderer isn't
 * drawing, only measures it. Only successes are stored, so a file that failed is tried again at
 * the next request.
 */
#include "engine/draw/TextureCache.h"

#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/draw/ImageFile.h"
#include "engine/draw/Renderer.h"

namespace drova {

namespace {

/// The size of a picture stands within this many bytes of its start, unless a JPEG carries a long preamble.
constexpr std::streamsize kUsualHeader = 1024;

std::string readHeader(const std::filesystem::path& file) {
    std::string header(kUsualHeader, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that is shorter or can't be opened leaves fewer bytes or none, and the header shrinks
    // to match.
    header.resize(stream.read(header.data(), kUsualHeader).gcount());
    return header;
}

} // namespace

std::shared_ptr<Texture> TextureCache::load(std::string_view file) {
    if (auto texture = tryLoad(file)) {
        return texture;
    }
    reportMissing(file, files_.exists(file) ? "not a readable picture" : "not found");
    return std::make_shared<Texture>();
}

std::shared_ptr<Texture> TextureCache::tryLoad(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end()) {
        return found->second;
    }
    if (!files_.exists(file)) {
        return nullptr;
    }
    auto texture = renderer_.isDrawing() ? decode(file) : measure(file);
    if (texture) {
        textures_.emplace(file, texture);
    }
    return texture;
}

std::shared_ptr<Texture> TextureCache::decode(std::string_view file) const {
    auto image = decodeImage(files_.read(file, kMostImageBytes).value_or(""));
    return image ? renderer_.createTexture(std::move(*image)) : nullptr;
}

std::shared_ptr<Texture> TextureCache::measure(std::string_view file) const {
    auto size = measureImage(readHeader(files_.fullPath(file).value_or("")));
    // The first kilobyte didn't reveal the size, so the whole file is read as a second attempt.
    if (!size) {
        size = measureImage(files_.read(file, kMostImageBytes).value_or(""));
    }
    return size ? std::make_shared<Texture>(*size) : nullptr;
}

void TextureCache::remove(std::string_view file) {
    textures_.erase(std::string(file));
}

void TextureCache::removeUnused() {
    // A count of one means that the map holds the last reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace drova
