/*
 * Turns SDL events into calls on the director. Left button and drag events become touches, with
 * their place converted from window to design coordinates. Key codes are translated first, and
 * those without a counterpart are dropped.
 */
#include "engine/shell/WindowInput.h"

#include <SDL.h>

#include <optional>

#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"

namespace drova {

namespace {

std::optional<Key> keyOf(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        return Key::Back;
    }
    if (code == SDLK_APPLICATION || code == SDLK_MENU) {
        return Key::Menu;
    }
    if (code == SDLK_SPACE || (code >= SDLK_a && code <= SDLK_z)) {
        // The cast needs Key to give the space and the letters the same values as their SDL codes.
        return static_cast<Key>(code);
    }
    return std::nullopt;
}

void deliverKey(const SDL_KeyboardEvent& event, Director& director) {
    const auto key = keyOf(event.keysym.sym);
    // A held key sends further down events with a repeat count; the director hears just the first.
    if (key && event.repeat == 0) {
        event.state == SDL_PRESSED ? director.keyDown(*key) : director.keyUp(*key);
    }
}

} // namespace

// SDL reports the first finger on a touch screen as the left mouse button.
void deliverInput(const SDL_Event& event, const Renderer& renderer, Director& director) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Point location = renderer.windowToDesign(at(event.button.x, event.button.y));
                event.button.state == SDL_PRESSED ? director.touchDown(location) : director.touchUp(location);
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is mere hovering and has no touch to move.
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
                director.touchMove(renderer.windowToDesign(at(event.motion.x, event.motion.y)));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: deliverKey(event.key, director); break;
        default: break;
    }
}

} // namespace drova
