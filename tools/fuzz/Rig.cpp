/*
 * Launches the game undrawn and plays it through a Driver with taps and keys. The launch options
 * are shared by the whole process, and setFolder() must fill in their folders before the first
 * Rig. A Rig given a file writes it to the assets folder before its driver starts and removes it
 * at the end, so that it does not carry over into the next launch.
 */
#include "fuzz/Rig.h"

#include <fstream>
#include <set>
#include <sstream>

#include "bot/Dice.h"
#include "desktop/Folders.h"
#include "services/Layout.h"

namespace drova::fuzz {

namespace fs = std::filesystem;

namespace {

DriverOptions launchOptions{.draw = false, .keepSettings = false, .journal = {.record = true, .quiet = true}};

fs::path replace(std::string_view file, std::string_view bytes) {
    const fs::path path = launchOptions.assets / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << bytes;
    return path;
}

} // namespace

void Rig::setFolder(const fs::path& folder) {
    launchOptions.data = folder / "data";
    launchOptions.assets = folder / "assets";
    // A run that was cut short leaves its replaced file behind, and later launches would pick it
    // up.
    fs::remove_all(launchOptions.assets);
}

Rig::Rig() : driver_(launchOptions) {}

// Members are initialised in the order of their declaration. replaced_ must stay declared before
// driver_, or the game would launch before its file is written.
Rig::Rig(std::string_view file, std::string_view bytes)
    : replaced_(replace(file, bytes)), driver_(launchOptions) {}

// The file goes while driver_ is still alive, since members are destroyed after this body. With
// nothing replaced the path is empty and nothing is removed.
Rig::~Rig() {
    std::error_code ignored;
    fs::remove(replaced_, ignored);
}

void Rig::show(std::string_view screen) {
    driver_.open(screen);
    // Three frames of one second each.
    driver_.step(3, 1);
}

void Rig::play(std::string_view screen) {
    driver_.open(screen);
    tapAbout();
}

void Rig::play(ScenePtr scene) {
    director().replaceScene(std::move(scene));
    tapAbout();
}

void Rig::tapAbout() {
    constexpr int kTaps = 30;
    constexpr int kFramesBetweenTaps = 10;
    constexpr double kFrameSeconds = 1.0 / 30;
    // The seed is fixed, so each input meets the same taps at the same moments.
    bot::Dice dice(1);
    for (int i = 0; i < kTaps; ++i) {
        driver_.step(kFramesBetweenTaps, kFrameSeconds);
        driver_.tap({dice.between(0, Layout::WIDTH), dice.between(0, Layout::HEIGHT)});
    }
}

void Rig::goHome() {
    driver_.keyUp(Key::Back);
    driver_.step(2, 1);
    if (Node* root = driver_.root()) {
        // Without a visible home button nothing is tapped, and the game stays where it is.
        if (const auto homes = findAllIn(*root, shown(byImage("home_normal.png"))); !homes.empty()) {
            driver_.tap(screenCentre(*homes.front()));
        }
    }
}

std::string packaged(std::string_view file) {
    std::ostringstream bytes;
    // A file that is missing or empty gives an empty string, not an error.
    bytes << std::ifstream(packagedFolder() / file).rdbuf();
    return bytes.str();
}

std::vector<std::string> packaged(std::string_view folder, std::string_view ending) {
    // The set holds contents, not names, so files with the same bytes give one sample.
    std::set<std::string> files; // Sorted, since a folder lists its files in any order.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(packagedFolder() / folder)) {
        if (file.path().native().ends_with(ending)) {
            // The path already begins with packagedFolder(), and joining it to that folder again
            // leaves it as it is only when it is absolute.
            files.insert(packaged(file.path().native()));
        }
    }
    return {files.begin(), files.end()};
}

} // namespace drova::fuzz
