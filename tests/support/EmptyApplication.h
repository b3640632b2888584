#pragma once

#include "engine/Engine.h"
#include "engine/core/Application.h"

namespace drova {

/// Launches the engine with an empty scene and no game.
class EmptyApplication : public Application {
public:
    GLContextAttributes contextAttributes() const override { return {}; }
    void onBackground() override { director().stopAnimation(); }
    void onForeground() override { director().startAnimation(); }

    bool onLaunch() override {
        director().setDesignResolution({640, 1136});
        director().replaceScene(std::make_shared<Scene>());
        return true;
    }
};

} // namespace drova
