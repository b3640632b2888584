#pragma once

#include <memory>

#include "engine/core/Geometry.h"

struct SDL_Texture;

namespace drova {

/// A picture ready to be drawn. When nothing is drawn it is only a size.
class Texture {
public:
    explicit Texture(Size size = {}) : size_(size) {}
    Texture(Size size, std::shared_ptr<SDL_Texture> pixels, bool opaque)
        : size_(size), pixels_(std::move(pixels)), opaque_(opaque) {}

    Size size() const { return size_; }

    /// Unsmoothed sampling keeps the seams between tiles from showing.
    void setSmooth(bool smooth);

private:
    friend class Canvas;

    Size size_;
    std::shared_ptr<SDL_Texture> pixels_; ///< Their colours are multiplied by their alpha.
    bool opaque_ = false;
};

} // namespace drova
