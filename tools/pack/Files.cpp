/*
 * Reads, writes, lists and copies files whole, turning a failed read or write into a SourceError
 * that names the file.
 */
#include "pack/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace drova::pack {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file)) {
        throw SourceError(file, "cannot be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so a full disk shows in the check below.
    stream.close();
    if (!stream) {
        throw SourceError(file, "cannot be written");
    }
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    // Directories are walked in no fixed order; sorting gives the callers the same order on each
    // run.
    std::ranges::sort(files);
    return files;
}

Job copyJob(const Folders& folders, const fs::path& source, const std::string& name) {
    const fs::path output = folders.assets / name;
    // The lambda copies both paths, so the job can run after this call has returned.
    return {name, {source}, {output}, [=] { writeFile(output, readFile(source)); }};
}

} // namespace drova::pack
