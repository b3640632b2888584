#pragma once

#include "sidegames/plane/Screens.h"

namespace drova::plane {

/// The plane shooter's level selection. The grid is only a picture: the first level is the one there is, and
/// the button starts it.
class SelectScene {
public:
    static ScenePtr create();
};

class SelectBackgroundLayer : public BackdropLayer {
public:
    bool init() override;
};

class SelectButtonLayer : public Layer {
public:
    bool init() override;
    static void startGameButtonCallback();
};

} // namespace drova::plane
