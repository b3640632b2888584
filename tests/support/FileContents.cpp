#include "support/FileContents.h"

#include <fstream>
#include <sstream>

namespace drova {

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

} // namespace drova
