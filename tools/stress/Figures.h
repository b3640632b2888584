#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace drova::stress {

/// Numbers by name, which one process hands to another in a file.
using Figures = std::map<std::string, std::int64_t>;

/// The file is replaced whole, whenever the writer is killed.
void writeFigures(const Figures& figures, const std::filesystem::path& file);

/// Empty when there is no such file.
Figures readFigures(const std::filesystem::path& file);

/// A number that stands for a file's bytes.
std::int64_t digestOf(const std::filesystem::path& file);

} // namespace drova::stress
