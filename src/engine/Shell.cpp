/*
 * Launches the game and drives its frames. The main loop takes in window events, runs one frame
 * and sleeps until the next is due, or blocks while the animation is stopped. Window events end
 * the game or move it to and from the background; the rest go on as input.
 */
#include "engine/Shell.h"

#include <SDL.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/shell/FramePacer.h"
#include "engine/shell/Services.h"
#include "engine/shell/WindowInput.h"

namespace drova {

Shell::Shell(const ShellOptions& options, Application& application, HostBridge& host)
    : application_(application),
      services_(std::make_unique<Services>(options, application.contextAttributes(), host)) {
    // The services exist by now, so the launch can use them. If it fails, the throw destroys them
    // again, and the window has not yet been shown.
    if (!application_.onLaunch()) {
        throw std::runtime_error("The game could not start.");
    }
    services_->window.show();
}

// Defined here because the header only declares Services, and unique_ptr needs the full type to
// delete it.
Shell::~Shell() = default;

void Shell::run() {
    const Director& director = services_->director;
    FramePacer pacer;
    // Events are handled before each test for the end, so closing the window stops the loop
    // without another frame.
    for (handleWindowEvents(); !director.hasEnded(); handleWindowEvents()) {
        if (!director.isAnimating()) {
            // Given a null pointer, SDL leaves the event in the queue, where handleWindowEvents
            // then finds it.
            SDL_WaitEvent(nullptr);
            continue;
        }
        runFrame(pacer.beginFrame(FramePacer::Clock::now(), director.getAnimationInterval()));
        services_->audio.warmUp();
        std::this_thread::sleep_until(pacer.nextFrame());
    }
}

void Shell::runFrame(double seconds) {
    Director& director = services_->director;
    if (director.isAnimating() && !director.hasEnded()) {
        ++framesRun_;
        // The clock moves first, so code run by this frame reads the new time. It stands still
        // while no frames run.
        services_->clock.advance(seconds);
        director.runFrame(static_cast<float>(seconds));
    }
}

void Shell::enterBackground() {
    // The exchange lets only the first of several calls through, so the application is told once.
    if (!std::exchange(inBackground_, true)) {
        services_->director.cancelTouch();
        services_->audio.setSuspended(true);
        application_.onBackground();
    }
}

void Shell::enterForeground() {
    // Does nothing unless the game was in the background. Maximising a window that was already in
    // view therefore causes no callback.
    if (std::exchange(inBackground_, false)) {
        services_->audio.setSuspended(false);
        application_.onForeground();
    }
}

Renderer& Shell::renderer() {
    return services_->renderer;
}

Journal& Shell::journal() {
    return services_->journal;
}

void Shell::handleWindowEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // The window member of the event union holds meaning only for window events, so other
        // kinds count as no change.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT) {
            services_->director.end();
        } else if (change == SDL_WINDOWEVENT_MINIMIZED) {
            enterBackground();
        } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
            enterForeground();
        } else {
            deliverInput(event, services_->renderer, services_->director);
        }
    }
}

} // namespace drova
