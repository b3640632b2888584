#include "engine/shell/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace drova {

namespace {

constexpr float kShareOfDisplay = 0.9f; // Leaves room for the title bar.
constexpr int kSmallestShare = 4;       // A window shrinks to a quarter of its first size.

void setHints(View view) {
    if (view == View::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // SDL would turn Ctrl-C into a window event, which only the main loop reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

/// With no display SDL falls back on a driver that shows nothing, where the game would run unseen.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!asked || *asked == '\0');
}

void askForContext(const GLContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

float scaleToFitDisplay(Size size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return 1;
    }
    return kShareOfDisplay *
           std::min(static_cast<float>(display.w) / size.width, static_cast<float>(display.h) / size.height);
}

} // namespace

Window::Video::Video(View view) {
    setHints(view);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || fellBackToNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(View view, Size size, const GLContextAttributes& attributes)
    : window_(nullptr, &SDL_DestroyWindow) {
    if (view == View::None) {
        return;
    }
    video_.emplace(view);
    askForContext(attributes);

    const float scale = view == View::Window ? scaleToFitDisplay(size) : 1;
    const auto width = static_cast<int>(std::lround(size.width * scale));
    const auto height = static_cast<int>(std::lround(size.height * scale));
    constexpr Uint32 kFlags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, kFlags));
    if (!window_) {
        throw std::runtime_error(formatText("The window could not be opened (%s).", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(handle(), width / kSmallestShare, height / kSmallestShare);

    // Letters are keys here; an input method must not gather them into words.
    SDL_StopTextInput();
}

void Window::show() const {
    if (window_) {
        SDL_ShowWindow(handle());
    }
}

} // namespace drova

#ifdef __SANITIZE_ADDRESS__
// Closing a window unloads the graphics driver, and all that the driver's own globals held then looks like a
// leak. Keeping it loaded lets the leak check stay on for everything else.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
