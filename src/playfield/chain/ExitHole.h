#pragma once

#include "engine/scene/Sprite.h"

namespace drova {

/// The iris at the end of a path. It opens as a warning when the chain comes near, and closes behind a
/// chain that has rolled in.
class ExitHole {
public:
    explicit ExitHole(Sprite& sprite) : sprite_(sprite) {}

    /// Starts to open, or snaps shut when the danger has passed.
    void warn(bool isChainNear);

    void openAtOnce();
    void close();

private:
    void spriteExitOpen();

    Sprite& sprite_;
    bool exitOpen_ = false;
};

} // namespace drova
