/*
 * Reads a whole file into a string, and puts a huge file or a FIFO at a path where a test wants
 * one.
 */
#include "support/FileContents.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace drova {

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

void putMisplaced(Misplaced what, const std::filesystem::path& where) {
    std::filesystem::create_directories(where.parent_path());
    if (what == Misplaced::HugeFile) {
        // resize_file() needs a file that exists, so an empty one is made first.
        std::ofstream{where};
        // 64 << 30 bytes is 64 GiB.
        std::filesystem::resize_file(where, std::uintmax_t{64} << 30);
    } else if (mkfifo(where.c_str(), 0600) != 0) {
        throw std::system_error(errno, std::generic_category(), where);
    }
}

} // namespace drova
