#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "pack/Colour.h"

namespace drova::pack {

// Pixels as picture files hold them: rows from the top, alpha not multiplied in.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    int width, height;
    std::vector<Pixel> pixels;
};

// A picture being painted: a Cairo surface, clear at first, one pixel to a point, y downward.
class Picture {
public:
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Picture(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    Context context() { return {cairo_create(surface()), cairo_destroy}; }

    // Replaces the pixel; `colour` is not multiplied by `alpha`.
    void setPixel(int x, int y, Colour colour, double alpha);

    // Lays the other picture over this one, its top left corner at (x, y).
    void draw(const Picture& other, double x = 0, double y = 0);

    // Clear pixels take the colour of their neighbours, so that filtering shows no dark fringe.
    Bitmap bitmap() const;

private:
    std::uint32_t* row(int y) const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

} // namespace drova::pack
