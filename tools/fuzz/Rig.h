#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "engine/Engine.h"

namespace drova::fuzz {

/// An undrawn launch of the game, with at most one of its files replaced. Each input has a launch of its
/// own, so that it does the same when it is tried again alone.
class Rig {
public:
    /// Where the replaced file is put. Call it once, before any launch.
    static void setFolder(const std::filesystem::path& folder);

    Rig();
    Rig(std::string_view file, std::string_view bytes);
    ~Rig();

    void show(std::string_view screen);

    /// Opens the screen and taps all over it for ten seconds.
    void play(std::string_view screen);
    void play(ScenePtr scene);

    /// Leaves a level by way of its pause panel, if it can be paused.
    void goHome();

private:
    void tapAbout();

    std::filesystem::path replaced_;
    Driver driver_;
};

/// The packaged file, and those in a packaged folder that end so.
std::string packaged(std::string_view file);
std::vector<std::string> packaged(std::string_view folder, std::string_view ending);

} // namespace drova::fuzz
