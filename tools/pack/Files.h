#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/Job.h"

namespace drova::pack {

// Both throw SourceError when the file cannot be read or written.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// Every file under the folder with that extension (".sheet"), in the order of their names.
std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder, std::string_view extension);

// Packs the source unchanged under that name.
Job copyJob(const Folders& folders, const std::filesystem::path& source, const std::string& name);

} // namespace drova::pack
