#pragma once

#include "engine/core/Application.h"

namespace drova {

/// The game as the engine sees it. A host makes one and launches it.
///
/// Going to the background only stops the frames: nothing is paused or saved, and play goes on from the same
/// frame afterwards.
class AppDelegate : public Application {
public:
    GLContextAttributes contextAttributes() const override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

} // namespace drova
