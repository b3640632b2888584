#pragma once

union SDL_Event;

namespace drova {

class Director;
class Renderer;

/// Hands the game a mouse, finger or keyboard event as a touch or a key. Other events are ignored.
void deliverInput(const SDL_Event& event, const Renderer& renderer, Director& director);

} // namespace drova
