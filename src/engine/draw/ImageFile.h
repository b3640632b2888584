#pragma once

#include <filesystem>
#include <string_view>

namespace drova {

/// Decodes a packaged picture and writes it as a PNG with its alpha. The target appears whole or not at all.
bool convertToPng(std::string_view packagedFile, const std::filesystem::path& target);

} // namespace drova
