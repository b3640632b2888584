#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"
#include "engine/core/HostBridge.h"
#include "engine/core/Journal.h"

namespace drova {

class Renderer;
struct Services;

/// Where a game is shown.
enum class View {
    Window = 0,    ///< On the desktop, with sound.
    Offscreen = 1, ///< Drawn and mixed for real, but neither seen nor heard.
    None = 2,      ///< No window, textures or sound device. The game plays the same.
};

/// How a game is launched: its folders, its view, its clock and its log.
struct ShellOptions {
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> assetFolders; ///< Searched in order.

    View view = View::Window;
    Size viewSize{640, 1136}; ///< In pixels. A window keeps this shape but fits the display.

    /// Seconds since the epoch at launch, for a clock that moves only with frames.
    std::optional<std::int64_t> virtualClock;

    /// Without it the settings start empty and live in memory only.
    bool keepSettings = true;

    Journal::Options journal;
};

/// One launch of a game: it owns the engine's services, the window and the main loop.
///
/// There is one shell at a time, and Engine.h gives out its services. Destroying it leaves the running
/// screen and flushes the settings; another may then be made.
class Shell {
public:
    /// Launches the application, and runs no frame. Throws std::runtime_error, worded for the player, when
    /// there is nothing to draw on or the launch fails. The application and the host must outlive it.
    Shell(const ShellOptions& options, Application& application, HostBridge& host);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    /// The paced main loop. Returns when the game ends or its window is closed.
    void run();

    /// One frame, for a host with a loop of its own. None runs while the animation is stopped or has ended.
    void runFrame(double seconds);
    std::int64_t framesRun() const { return framesRun_; }

    void enterBackground();
    void enterForeground();

    Renderer& renderer();
    Journal& journal();

private:
    void handleWindowEvents();

    Application& application_;
    std::unique_ptr<Services> services_;
    std::int64_t framesRun_ = 0;
    bool inBackground_ = false;
};

} // namespace drova
