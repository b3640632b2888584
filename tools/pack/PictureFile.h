#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "pack/Picture.h"

namespace drova::pack {

std::string encodePng(const Bitmap& bitmap);

// Writes WebP, PNG or JPEG, by the file's extension. WebP is lossless unless a quality (1 to 100) is given.
void writePicture(const std::filesystem::path& file, const Bitmap& bitmap, std::optional<int> quality = {});

} // namespace drova::pack
