#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace drova::egg {

/// The egg games' title screen. Its one button starts the runner.
class MainMenuScene : public Layer {
public:
    static ScenePtr createScene() { return makeScene<MainMenuScene>(); }
    bool init() override;

    static void GoToGameScene();
};

} // namespace drova::egg
