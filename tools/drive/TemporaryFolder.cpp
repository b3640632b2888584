/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "drive/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace drova {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes over the six X's in place, so the name must be a writable string.
    std::string name = fs::temp_directory_path() / "drova-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TemporaryFolder::write(std::string_view name, std::string_view contents) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

} // namespace drova
