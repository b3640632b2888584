#pragma once

#include <filesystem>
#include <string>

namespace drova {

/// Empty when the file cannot be read.
std::string contentsOf(const std::filesystem::path& file);

} // namespace drova
