/*
 * Joins the game to a shell that shows no window, and passes input straight to its director.
 * step() runs the frames, while touches and keys take effect between them. The queries build on
 * one another, from root() to the first layer to its class name, and each copes with there being
 * no scene.
 */
#include "drive/Driver.h"

#include "app/AppDelegate.h"
#include "app/OpenScreen.h"
#include "desktop/Folders.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"

namespace drova {

namespace {

ShellOptions shellOptions(const DriverOptions& options) {
    return {
        .dataFolder = options.data,
        .assetFolders = assetFolders(options.assets),
        .view = options.draw ? View::Offscreen : View::None,
        .virtualClock = options.clock,
        .keepSettings = options.keepSettings,
        .journal = options.journal,
    };
}

} // namespace

Driver::Driver(const DriverOptions& options) : Driver(options, std::make_unique<AppDelegate>()) {}

bool Driver::open(std::string_view screen) {
    return openScreen(screen);
}

// The shell is built from the application and the host, so the class declares both before it, and
// they are destroyed after it.
Driver::Driver(const DriverOptions& options, std::unique_ptr<Application> application)
    : application_(std::move(application)),
      host_(assetFolders(options.assets)),
      shell_(shellOptions(options), *application_, host_) {}

void Driver::step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        // Each frame is given the full time: step(3, 0.5) moves the game on by 1.5 seconds.
        shell_.runFrame(seconds);
    }
}

void Driver::touchDown(Point location) {
    director().touchDown(location);
}

void Driver::touchMove(Point location) {
    director().touchMove(location);
}

void Driver::touchUp(Point location) {
    director().touchUp(location);
}

void Driver::tap(Point location) {
    // An empty std::function throws when called, so a driver without a listener skips it.
    if (onTap) {
        onTap(location);
    }
    // Down and up follow each other with no frame between them.
    touchDown(location);
    touchUp(location);
}

void Driver::keyDown(Key key) {
    director().keyDown(key);
}

void Driver::keyUp(Key key) {
    director().keyUp(key);
}

Node* Driver::root() const {
    Scene* running = director().getRunningScene();
    return running ? running : director().getRequestedScene();
}

Layer* Driver::screen() const {
    if (const Node* scene = root()) {
        for (const auto& child : scene->getChildren()) {
            // Children of other types that come before the layer are passed over.
            if (auto* layer = dynamic_cast<Layer*>(child.get())) {
                return layer;
            }
        }
    }
    return nullptr;
}

std::string Driver::screenName() const {
    const Layer* layer = screen();
    return layer ? className(*layer) : "";
}

bool Driver::shot(const std::filesystem::path& file) {
    if (!isDrawing()) {
        return false;
    }
    director().draw();
    return renderer().savePng(file);
}

} // namespace drova
