/*
 * Paints on a Cairo surface and reads the result back as plain pixels. Cairo keeps each colour
 * channel already multiplied by alpha: setPixel multiplies on the way in, and bitmap divides on
 * the way out, then bleeds colour into clear pixels. Both reach the surface's memory through row.
 */
#include "pack/Picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace drova::pack {
namespace {

// Adding half of alpha rounds to the nearest: at alpha 128, a stored 64 gives 16384 / 128 = 128.
// channel divides by alpha, so it is called only after the check for 0.
Bitmap::Pixel unmultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    if (alpha == 0) {
        return {};
    }
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap::Pixel strongestAround(const Bitmap& bitmap, int x, int y) {
    Bitmap::Pixel strongest;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            if (bitmap.at(column, row).a > strongest.a) {
                strongest = bitmap.at(column, row);
            }
        }
    }
    return strongest;
}

// Works in place: filled pixels keep alpha 0 and strongestAround passes those over, so the colour
// spreads by one pixel and no further.
void bleed(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0) {
                const Bitmap::Pixel near = strongestAround(bitmap, x, y);
                bitmap.at(x, y) = {near.r, near.g, near.b, 0};
            }
        }
    }
}

} // namespace

Picture::Picture(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports failure through the status, not through a null surface.
    if (width < 1 || height < 1 || cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::invalid_argument("a picture cannot be " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
}

std::uint32_t* Picture::row(int y) const {
    unsigned char* bytes = cairo_image_surface_get_data(surface());
    // The stride may be longer than the pixels of a row.
    return reinterpret_cast<std::uint32_t*>(bytes + y * cairo_image_surface_get_stride(surface()));
}

void Picture::setPixel(int x, int y, Colour colour, double alpha) {
    const double scale = std::clamp(alpha, 0.0, 1.0) * 255;
    const auto byte = [&](double channel) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0, 1.0) * scale));
    };
    // Cairo requires a flush before its pixels are touched directly, and the mark afterwards.
    cairo_surface_flush(surface());
    row(y)[x] = byte(1) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
    cairo_surface_mark_dirty_rectangle(surface(), x, y, 1, 1);
}

void Picture::draw(const Picture& other, double x, double y) {
    const Context cairo = context();
    cairo_set_source_surface(cairo.get(), other.surface(), x, y);
    cairo_paint(cairo.get());
}

Bitmap Picture::bitmap() const {
    cairo_surface_flush(surface());
    Bitmap bitmap(width(), height());
    for (int y = 0; y < bitmap.height; ++y) {
        std::transform(row(y), row(y) + bitmap.width, &bitmap.at(0, y), unmultiply);
    }
    bleed(bitmap);
    return bitmap;
}

} // namespace drova::pack
