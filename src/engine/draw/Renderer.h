#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"

struct SDL_Window;

namespace drova {

/// Puts the design area into a window, as large as it fits, between black borders.
class Renderer {
public:
    /// Without a window nothing is drawn. The window must outlive the renderer.
    explicit Renderer(SDL_Window* window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// False without a window, and when the window's OpenGL ES context could not be had (see SDL_GetError).
    bool isDrawing() const { return device_ != nullptr; }

    Size designSize() const { return design_; }
    void setDesignSize(Size size) { design_ = size; }
    void setWindowTitle(std::string_view title);

    /// From the coordinates of a mouse event. A point on a border lies outside the design area.
    Point windowToDesign(Point inWindow) const;

    /// When nothing is drawn, the result of these two has only a size.
    std::shared_ptr<Texture> createTexture(Image image);

    /// A texture of design size, clear but for what the painter draws.
    std::shared_ptr<Texture> paint(const std::function<void(Canvas&)>& painter);

    Canvas& beginFrame();
    void showFrame();

    /// Of the frame drawn last.
    int drawCalls() const { return frame_.drawCalls(); }

    /// The frame drawn last, at design size whatever the window's. Empty when nothing is drawn.
    Image readPixels();
    bool savePng(const std::filesystem::path& file);

private:
    Rect fitInto(int width, int height) const;
    std::shared_ptr<SDL_Texture> allocate(int access, int width, int height);
    std::shared_ptr<Texture> upload(const Image& premultipliedImage);
    void clear(Color color);
    Image drawOffScreen(const Canvas& canvas, Color ground);

    SDL_Window* window_;
    std::shared_ptr<SDL_Renderer> device_;
    Size design_{640, 1136};
    Canvas frame_;
};

} // namespace drova
