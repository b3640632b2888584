#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/DesktopHost.h"
#include "drive/NodeQuery.h"
#include "engine/Shell.h"

namespace drova {

class Layer;

/// How a driver launches the game.
struct DriverOptions {
    static constexpr std::int64_t kDefaultClock = 1'000'000'000;

    std::filesystem::path data;         ///< The writable folder.
    std::filesystem::path assets;       ///< If given, searched before the packaged files.
    std::int64_t clock = kDefaultClock; ///< The wall clock at launch, which also seeds the game.
    bool draw = true;

    /// A bot that plays thousands of games turns these off: it needs no settings file and reads no events.
    bool keepSettings = true;
    Journal::Options journal{.record = true};
};

/// Runs the real game with no display, on a virtual clock, one step at a time.
///
/// While it lives, Engine.h gives the game's own services, such as store() for its settings. Input is
/// delivered at once and runs no frame. Destroying it is closing the window.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Launches the game; no frame has run.
    explicit Driver(const DriverOptions& options);

    /// Launches another application in its place.
    Driver(const DriverOptions& options, std::unique_ptr<Application> application);

    void step(int frames = 1, double seconds = kFrameSeconds);

    void touchDown(Point location);
    void touchMove(Point location);
    void touchUp(Point location);
    void tap(Point location);
    void keyDown(Key key);
    void keyUp(Key key);

    /// Hears of each tap before the game does, which is how a bot's game is written down.
    std::function<void(Point)> onTap;

    void background() { shell_.enterBackground(); }
    void foreground() { shell_.enterForeground(); }

    /// Shows one of screenNames() from the next frame on. False for any other name.
    bool open(std::string_view screen);

    std::int64_t frame() const { return shell_.framesRun(); }

    /// The running scene, its first layer and that layer's class. Before the first frame that is the
    /// scene about to run; once the game has ended they are null or empty.
    Node* root() const;
    Layer* screen() const;
    std::string screenName() const;

    /// What has happened since the events were last taken.
    const Events& events() { return shell_.journal().events(); }
    Events takeEvents() { return shell_.journal().takeEvents(); }

    /// Draws the game as it stands and saves the picture. False when undrawn, or when the file is refused.
    bool shot(const std::filesystem::path& file);
    Renderer& renderer() { return shell_.renderer(); }

private:
    std::unique_ptr<Application> application_;
    DesktopHost host_;
    Shell shell_;
};

} // namespace drova
