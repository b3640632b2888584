#pragma once

namespace drova {

/// The bits a game wants for each pixel of its view.
struct GLContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
};

/// What a game tells the engine, and the moments at which the engine calls it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view is made.
    virtual GLContextAttributes contextAttributes() const = 0;

    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace drova
