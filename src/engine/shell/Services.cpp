/*
 * Starts and ends the services of one launch. A single global pointer marks the running set: a
 * second set is refused while it is taken, and current() reads it. The destructor's steps run
 * while all members still exist.
 */
#include "engine/shell/Services.h"

#include <SDL.h>

#include <stdexcept>

namespace drova {

namespace {

constexpr const char* kSettingsFile = "settings.db";

Services* running = nullptr;

} // namespace

Services::Registration::Registration(Services& services) {
    // Throwing here leaves the pointer to the first set alone, since the destructor of a
    // registration that was not fully built does not run.
    if (running) {
        throw std::logic_error("The engine is already running.");
    }
    running = &services;
}

Services::Registration::~Registration() {
    running = nullptr;
}

Services::Services(const ShellOptions& options, const GLContextAttributes& attributes, HostBridge& realHost)
    : journal(options.journal),
      clock(options.virtualClock),
      random(options.virtualClock),
      files(options.dataFolder, options.assetFolders),
      store(options.keepSettings ? std::optional(files.writablePath() + kSettingsFile) : std::nullopt),
      host(realHost, journal),
      window(options.view, options.viewSize, attributes),
      audio(files, options.view == View::None),
      renderer(window.handle()),
      textures(renderer, files),
      frames(textures, files),
      director(renderer) {
    if (window.handle() && !renderer.isDrawing()) {
        throw std::runtime_error(formatText("OpenGL ES 2 is not available (%s).", SDL_GetError()));
    }
}

Services::~Services() {
    // A screen saves its statistics as it leaves, and may use any service and shared object to do it.
    director.shutDown();
    detail::runShutdownCalls();
    // The flush comes last, so that it also covers what the two steps before it stored.
    store.flush();
}

Services& Services::current() {
    if (!running) {
        throw std::logic_error("The engine is not running.");
    }
    return *running;
}

} // namespace drova
