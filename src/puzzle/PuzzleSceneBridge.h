#pragma once

#include "playfield/screen/SceneBridge.h"
#include "puzzle/VeskFrameLayer.h"

namespace drova {

/// Carries a Puzzle field's score and limits to its HUD, and its win to its screen.
class PuzzleSceneBridge : public ScoreSceneBridge<PuzzleSceneBridge, VeskFrameLayer> {
public:
    /// Empties the level bar.
    void setBarPercentage() const { tellHud(&VeskFrameLayer::setTimeBarPercentage); }

    void updateTimeTips(const PlayInfo& info) const { tellHud(&VeskFrameLayer::updateTimeTips, info); }
    void updateShootTips(const PlayInfo& info) const { tellHud(&VeskFrameLayer::updateShootTips, info); }
};

} // namespace drova
