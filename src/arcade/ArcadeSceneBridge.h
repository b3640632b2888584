#pragma once

#include "arcade/ArcadeFrameLayer.h"
#include "playfield/screen/SceneBridge.h"

namespace drova {

/// Carries an Arcade field's scores to its HUD, and its win and its speed to its screen.
class ArcadeSceneBridge : public ScoreSceneBridge<ArcadeSceneBridge, ArcadeFrameLayer> {
public:
    void updateLbScoreAndBar(unsigned runTotal, int levelScore, int targetScore) const {
        tellHud(&ArcadeFrameLayer::updateLbScoreAndBar, runTotal, levelScore, targetScore);
    }
    void updateBar(int levelScore, int target) const {
        tellHud(&ArcadeFrameLayer::updateBar, levelScore, target);
    }
    void updateLbScore(int runTotal) const { tellHud(&ArcadeFrameLayer::updateLbScore, runTotal); }

    void reportNormalSpeed() const {
        if (scene) {
            scene->onNormalSpeed();
        }
    }
};

} // namespace drova
