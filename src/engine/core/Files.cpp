/*
 * Finds files by name in the asset folders or the writable folder, and reads them whole. A name
 * first goes through fullPath, which turns it into the path of a regular file; read then opens
 * that path, checks the open file again and loads it, and readDictionary parses the bytes into a
 * table of texts. Failures do not throw from the file calls: they come back as an empty result,
 * and the readers report them under the name that was asked for.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"

namespace drova {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> ifFile(fs::path path) {
    // With an error code the check does not throw: a path that cannot be examined counts as no
    // file.
    std::error_code error;
    return fs::is_regular_file(path, error) ? std::optional(std::move(path)) : std::nullopt;
}

// Callers have already ruled out a regular file, so what is left at the end can only be a device.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    return S_ISSOCK(mode) ? "a socket" : "a device";
}

void reportInTheWay(std::string_view name, const fs::path& path, mode_t mode) {
    reportMissing(name, formatText("%s is %s, not a file", path.c_str(), kindOf(mode)));
}

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        // A failed open gives -1, which is held like any number but must not be closed.
        if (number_ >= 0) {
            ::close(number_);
        }
    }
    // A copy would close the same number twice, and by then it might belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int number() const { return number_; }

private:
    int number_;
};

// Fills the string to the size it already has, so bytes added to the file after it was measured
// are left out.
bool readAll(int descriptor, std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One read may give less than was asked: of 10 bytes, 6 may come first, and the next call
        // asks for 4 at offset 6.
        const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            return false; // Cut short since it was measured, or unreadable.
        }
    }
    return true;
}

/// Opened without waiting, so that a FIFO put in the file's place since the search cannot stall the game; and
/// measured before anything is read, so that a huge file costs nothing.
std::optional<std::string> readWhole(std::string_view name, const fs::path& path, std::size_t mostBytes) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    // Measured through the descriptor and not the path, so the size and type are those of the very
    // file that is read.
    if (file.number() < 0 || ::fstat(file.number(), &status) != 0) {
        reportMissing(name, "cannot be read");
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        reportInTheWay(name, path, status.st_mode);
        return std::nullopt;
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    // A file of exactly the bound is still accepted.
    if (size > mostBytes) {
        reportMissing(name, formatText("%s holds %ju bytes, far more than a file of its kind (at most %zu)",
                                       path.c_str(), size, mostBytes));
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!readAll(file.number(), bytes)) {
        reportMissing(name, "cannot be read");
        return std::nullopt;
    }
    return bytes;
}

// Copies keys and values, so the table outlives the list it came from. Nested dictionaries and
// arrays are dropped, and of a repeated key the last plain value stays.
TextTable plainValues(Property dictionary) {
    TextTable table;
    for (const auto& [key, value] : dictionary.entries()) {
        if (value.isPlain()) {
            table[std::string(key)] = value.text();
        }
    }
    return table;
}

} // namespace

// Joining with an empty path adds the closing separator that the prefix test in fullPath relies
// on: "/data/game/" does not match "/data/game2/x", as "/data/game" would.
Files::Files(const fs::path& writableFolder, std::vector<fs::path> assetFolders)
    : writablePath_((fs::absolute(writableFolder) / "").lexically_normal()),
      assetFolders_(std::move(assetFolders)) {
    std::error_code ignored;
    fs::create_directories(writablePath_, ignored);
}

const std::string& Files::writablePath() const {
    return writablePath_;
}

std::optional<fs::path> Files::fullPath(std::string_view name) const {
    // The system would read only as far as a zero byte, and so open another file than the one checked here.
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // Normalising moves any climb to the front, so "ui/../../x" becomes "../x" and a look at the
    // first part is enough below.
    const fs::path path = fs::path(name).lexically_normal();
    if (path.is_absolute()) {
        return path.native().starts_with(writablePath_) ? ifFile(path) : std::nullopt;
    }
    if (*path.begin() == "..") {
        return std::nullopt;
    }
    for (const fs::path& folder : assetFolders_) {
        fs::path found = folder / path;
        struct stat status {};
        if (::stat(found.c_str(), &status) != 0) {
            continue; // Nothing there, or nothing that may be seen.
        }
        if (!S_ISREG(status.st_mode)) {
            reportInTheWay(name, found, status.st_mode);
            return std::nullopt;
        }
        return found;
    }
    return std::nullopt;
}

bool Files::exists(std::string_view name) const {
    return fullPath(name).has_value();
}

// When fullPath has already reported something in the way, this second report adds no error line,
// since the journal writes one for each name.
std::optional<std::string> Files::read(std::string_view name, std::size_t mostBytes) const {
    const auto path = fullPath(name);
    if (!path) {
        reportMissing(name);
        return std::nullopt;
    }
    return readWhole(name, *path, mostBytes);
}

TextTable Files::readDictionary(std::string_view name, std::size_t mostBytes) const {
    auto bytes = read(name, mostBytes);
    if (!bytes) {
        return {};
    }
    const PropertyList list(*bytes);
    if (!list.top().isDictionary()) {
        reportMissing(name, "not a property list");
        return {};
    }
    return plainValues(list.top());
}

} // namespace drova
