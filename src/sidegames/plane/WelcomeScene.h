#pragma once

#include "sidegames/plane/Screens.h"

namespace drova::plane {

/// The plane shooter's title screen. Its button leads to the level selection.
class WelcomeScene {
public:
    static ScenePtr create();
};

class WelcomeBackgroundLayer : public BackdropLayer {
public:
    bool init() override;
};

class WelcomeButtonLayer : public Layer {
public:
    bool init() override;
    static void startGameButtonCallback();
};

} // namespace drova::plane
