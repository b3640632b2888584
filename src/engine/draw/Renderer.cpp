/*
 * Owns the graphics device and puts a design-sized picture on it. Between beginFrame and showFrame
 * the caller fills one shared Canvas, which is then submitted at the window's scale. Its quads
 * stay until the next beginFrame, so readPixels can draw them again off screen. Textures come from
 * pixels or from a painter, and both ways end in upload, which expects colours already multiplied
 * by alpha. Without a device, textures carry only a size.
 */
#include "engine/draw/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/draw/ImageFile.h"

namespace drova {

namespace {

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};

std::shared_ptr<SDL_Renderer> openDevice(SDL_Window* window) {
    if (window == nullptr) {
        return nullptr;
    }
    // SDL reads this while it creates the renderer, so it must be set before. Asking for a
    // particular driver would otherwise turn batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(driver, &info) == 0 && std::string_view(info.name) == "opengles2") {
            SDL_Renderer* device = SDL_CreateRenderer(window, driver, SDL_RENDERER_TARGETTEXTURE);
            // No other driver is tried after a failure, and SDL's own error is left for the caller
            // to read.
            return device != nullptr ? std::shared_ptr<SDL_Renderer>(device, SDL_DestroyRenderer) : nullptr;
        }
    }
    SDL_SetError("SDL was built without OpenGL ES");
    return nullptr;
}

/// With no display to show it on, presenting a frame does not make the driver draw it, and frames pile up.
void finishUnseenFrame() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // glFinish returns only when the drawing is done, which holds the loop back to the
        // driver's pace.
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    }
}

} // namespace

Renderer::Renderer(SDL_Window* window) : window_(window), device_(openDevice(window)) {}

void Renderer::setWindowTitle(std::string_view title) {
    if (window_ != nullptr) {
        // The copy adds the closing zero that a view need not have.
        SDL_SetWindowTitle(window_, std::string(title).c_str());
    }
}

/// The design area within a view of the given size, in whole pixels from its top left corner.
Rect Renderer::fitInto(int width, int height) const {
    const Point view = at(width, height);
    // The tighter side decides. A design of 640 x 1136 in a view of 1280 x 1000 gets the scale
    // 0.88 and becomes 563 x 1000, placed at x = 358.
    const float scale = std::min(view.x / design_.width, view.y / design_.height);
    // At least one pixel a side, since windowToDesign divides by this size.
    const Size size{std::max(std::round(design_.width * scale), 1.0f),
                    std::max(std::round(design_.height * scale), 1.0f)};
    return {{std::floor((view.x - size.width) / 2), std::floor((view.y - size.height) / 2)}, size};
}

Point Renderer::windowToDesign(Point inWindow) const {
    Rect area{{}, design_};
    if (window_ != nullptr) {
        int width = 0;
        int height = 0;
        // Mouse events count in window units, which on a dense display differ from the output
        // pixels that showFrame uses.
        SDL_GetWindowSize(window_, &width, &height);
        area = fitInto(width, height);
    }
    // The window's y runs down and the design's runs up, so y is measured from the area's bottom
    // edge.
    return {(inWindow.x - area.minX()) * design_.width / area.size.width,
            (area.maxY() - inWindow.y) * design_.height / area.size.height};
}

// Textures

std::shared_ptr<Texture> Renderer::createTexture(Image image) {
    for (Color& pixel : image.pixels) {
        // Nearly every pixel of a sheet is either solid or clear.
        if (pixel.a != SDL_ALPHA_OPAQUE) {
            // With half alpha, {200, 100, 0, 128} becomes {100, 50, 0, 128}.
            pixel = pixel.a == SDL_ALPHA_TRANSPARENT ? kClear : premultiplied(pixel);
        }
    }
    return upload(image);
}

std::shared_ptr<Texture> Renderer::paint(const std::function<void(Canvas&)>& painter) {
    if (!isDrawing()) {
        // The painter is not called in this case.
        return std::make_shared<Texture>(design_);
    }
    // A canvas of its own leaves the quads of the current frame untouched.
    Canvas canvas;
    canvas.begin(design_);
    painter(canvas);
    // Reading it back tells whether it is opaque, and a plain texture survives the loss of render targets.
    return upload(drawOffScreen(canvas, kClear));
}

std::shared_ptr<SDL_Texture> Renderer::allocate(int access, int width, int height) {
    SDL_Texture* pixels = SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (pixels == nullptr) {
        logError("No texture of %d x %d could be made: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // The device takes its textures with it when it goes first.
    return {pixels, [device = std::weak_ptr(device_)](SDL_Texture* unused) {
                // The pointer is weak so that a surviving texture does not keep the device alive
                // after its renderer, perhaps beyond the window.
                if (!device.expired()) {
                    SDL_DestroyTexture(unused);
                }
            }};
}

std::shared_ptr<Texture> Renderer::upload(const Image& image) {
    // Also catches the empty picture that a failed drawOffScreen returns.
    if (!isDrawing() || image.pixels.empty()) {
        return std::make_shared<Texture>(image.size());
    }
    auto pixels = allocate(SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (pixels) {
        SDL_UpdateTexture(pixels.get(), nullptr, image.pixels.data(), image.bytesPerRow());
    }
    // If no pixels could be allocated, the texture still has its size.
    auto texture = std::make_shared<Texture>(image.size(), std::move(pixels), image.isOpaque());
    texture->setSmooth(true);
    return texture;
}

// Frames

Canvas& Renderer::beginFrame() {
    frame_.begin(design_);
    return frame_;
}

void Renderer::showFrame() {
    // Needs a device, so isDrawing must hold.
    SDL_Renderer* device = device_.get();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    const Rect area = fitInto(width, height);
    const SDL_Rect viewport{static_cast<int>(area.minX()), static_cast<int>(area.minY()),
                            static_cast<int>(area.size.width), static_cast<int>(area.size.height)};

    // SDL measures the viewport at the scale in force. Nothing is drawn outside it.
    SDL_RenderSetScale(device, 1, 1);
    SDL_RenderSetViewport(device, &viewport);
    // From here on the canvas's design units are stretched to fill the viewport.
    SDL_RenderSetScale(device, area.size.width / design_.width, area.size.height / design_.height);

    // Clearing ignores the viewport, and that is what paints the borders black.
    clear(kBlack);
    frame_.submit(*device);
    SDL_RenderPresent(device);
    finishUnseenFrame();
}

void Renderer::clear(Color color) {
    SDL_SetRenderDrawColor(device_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(device_.get());
}

Image Renderer::drawOffScreen(const Canvas& canvas, Color ground) {
    Image image = Image::blank(static_cast<int>(design_.width), static_cast<int>(design_.height));
    const auto target = allocate(SDL_TEXTUREACCESS_TARGET, image.width, image.height);
    // While a texture is the target, SDL sets the window's viewport and scale aside, so one design
    // unit is one pixel.
    if (!target || SDL_SetRenderTarget(device_.get(), target.get()) != 0) {
        return {};
    }
    clear(ground);
    canvas.submit(*device_);
    // Reads from the current target, so it must come before the switch back to the window.
    const bool read = SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                           image.pixels.data(), image.bytesPerRow()) == 0;
    SDL_SetRenderTarget(device_.get(), nullptr);
    // A failed read gives an empty picture, not the white one prepared above.
    return read ? std::move(image) : Image{};
}

Image Renderer::readPixels() {
    return isDrawing() ? drawOffScreen(frame_, kBlack) : Image{};
}

bool Renderer::savePng(const std::filesystem::path& file) {
    // With nothing drawn the picture is empty, and writePng returns false without creating a file.
    return writePng(readPixels(), file);
}

} // namespace drova
