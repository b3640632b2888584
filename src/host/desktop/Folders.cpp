/*
 * Works out where the game reads its assets and where it keeps its data, from the library's own
 * location and the environment.
 */
#include "desktop/Folders.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/Engine.h"

namespace drova {

namespace fs = std::filesystem;

namespace {

// Asks the loader which file holds isDrawing, a function of the engine, so the answer does not
// depend on the working directory.
fs::path libraryFolder() {
    Dl_info library{};
    dladdr(reinterpret_cast<const void*>(&isDrawing), &library);
    return fs::weakly_canonical(library.dli_fname).parent_path();
}

/// The XDG rules have an empty or relative folder ignored.
std::optional<fs::path> absoluteFolder(const char* name) {
    // getenv gives null for an unset variable, hence the first test.
    return name && *name == '/' ? std::optional<fs::path>(name) : std::nullopt;
}

fs::path homeFolder() {
    if (const auto home = absoluteFolder(std::getenv("HOME"))) {
        return *home;
    }
    // Reached when HOME is unset, empty or relative.
    if (const passwd* account = getpwuid(getuid())) {
        return account->pw_dir;
    }
    throw std::runtime_error("There is no home folder to keep the settings in. Name one with --data.");
}

} // namespace

fs::path packagedFolder() {
    const fs::path library = libraryFolder();
    const fs::path built = library / "assets";
    // An assets folder beside the library wins; otherwise the relative path is joined on and its
    // ".." parts are folded away.
    return fs::is_directory(built) ? built : (library / DROVA_ASSETS_FROM_LIBRARY).lexically_normal();
}

std::vector<fs::path> assetFolders(const fs::path& searchedFirst) {
    if (searchedFirst.empty()) {
        return {packagedFolder()};
    }
    return {searchedFirst, packagedFolder()};
}

fs::path defaultDataFolder() {
    const auto dataHome = absoluteFolder(std::getenv("XDG_DATA_HOME"));
    return (dataHome ? *dataHome : homeFolder() / ".local/share") / "drova";
}

} // namespace drova
