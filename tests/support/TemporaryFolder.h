#pragma once

#include <string>

#include "drive/TemporaryFolder.h"

namespace drova {

/// Empty when the file cannot be read.
std::string contentsOf(const std::filesystem::path& file);

} // namespace drova
