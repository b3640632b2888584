#pragma once

#include <filesystem>
#include <string>

namespace drova {

/// Empty when the file cannot be read.
std::string contentsOf(const std::filesystem::path& file);

/// What may stand where a file should be: a file of 64 GB that takes no room on the disk, or a FIFO, which
/// would make a reader that opens it wait for a writer.
enum class Misplaced { HugeFile, Fifo };
void putMisplaced(Misplaced what, const std::filesystem::path& where);

} // namespace drova
