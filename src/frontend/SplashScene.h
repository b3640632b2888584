#pragma once

#include "engine/scene/Scene.h"

namespace drova {

/// Shows the loading picture for half a second at launch, then fades into the main menu.
class SplashScene : public Layer {
public:
    static ScenePtr scene();

    ~SplashScene() override;

    bool init() override;

private:
    void step();
};

} // namespace drova
