/*
 * Switches a texture between linear and nearest sampling, if it has pixels.
 */
#include "engine/draw/Texture.h"

#include <SDL.h>

namespace drova {

void Texture::setSmooth(bool smooth) {
    if (pixels_) {
        SDL_SetTextureScaleMode(pixels_.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
}

} // namespace drova
