#pragma once

#include "engine/Engine.h"
#include "engine/Shell.h"
#include "engine/draw/Renderer.h"
#include "engine/shell/RecordedHost.h"
#include "engine/shell/Window.h"

namespace drova {

/// All that lives for one launch. Each member may use those above it, so they go from the bottom up.
struct Services {
    Services(const ShellOptions& options, const GLContextAttributes& attributes, HostBridge& realHost);
    ~Services();

    /// Throws std::logic_error when no shell is running.
    static Services& current();

    /// Makes these the current services from before the first is made until the last has gone.
    struct Registration {
        explicit Registration(Services& services);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
    } registration{*this};

    Journal journal;
    Clock clock;
    Random random;
    Files files;
    Store store;
    RecordedHost host;
    Window window;
    Audio audio;
    Renderer renderer;
    TextureCache textures;
    FrameCache frames;
    AnimationCache animations;
    Director director;
};

} // namespace drova
