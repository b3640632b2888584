#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace drova::egg {

/// A closing screen with a score and the best one that it has shown. The two games end on their own stage
/// and do not lead here.
class GameOverScene : public Layer {
public:
    explicit GameOverScene(unsigned score) : score_(score) {}
    static ScenePtr createScene(unsigned score) { return makeScene<GameOverScene>(score); }
    bool init() override;

    static void GoToGameScene();
    static void GoToMainMenuScene();

private:
    Node& addScore(unsigned score, float across);

    unsigned score_;
};

} // namespace drova::egg
