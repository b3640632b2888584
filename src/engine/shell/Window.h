#pragma once

#include <memory>

#include "engine/Shell.h"

struct SDL_Window;

namespace drova {

/// SDL's video system and the one window, ready for OpenGL ES. With View::None it starts neither.
class Window {
public:
    /// Throws std::runtime_error when there is no display.
    Window(View view, Size size, const GLContextAttributes& attributes);

    /// Null with View::None.
    SDL_Window* handle() const { return window_.get(); }

    /// It starts hidden, so that it never appears without its title.
    void show() const;

private:
    struct Video {
        explicit Video(View view);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    std::optional<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
};

} // namespace drova
