#pragma once

#include <filesystem>
#include <string_view>

#include "engine/draw/Image.h"

struct SDL_Window;

namespace drova {

/// Puts the design area into a window, as large as it fits, between black borders.
class Renderer {
public:
    /// Without a window nothing is drawn. The window must outlive the renderer.
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    /// False without a window, and when the window's OpenGL ES context could not be had (see SDL_GetError).
    bool isDrawing() const;

    Size designSize() const;
    void setDesignSize(Size size);
    void setWindowTitle(std::string_view title);

    /// From the coordinates of a mouse event. A point on a border lies outside the design area.
    Point windowToDesign(Point inWindow) const;

    /// Of the frame drawn last.
    int drawCalls() const;

    /// The frame drawn last, at design size whatever the window's. Empty when nothing is drawn.
    Image readPixels();
    bool savePng(const std::filesystem::path& file);
};

} // namespace drova
