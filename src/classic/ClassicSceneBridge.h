#pragma once

#include "classic/ClassicFrameLayer.h"
#include "playfield/screen/SceneBridge.h"

namespace drova {

/// Carries a Classic field's progress to its HUD, and its win to its screen.
class ClassicSceneBridge : public SceneBridge<ClassicSceneBridge, ClassicFrameLayer> {
public:
    void updateFrameLayer(const PlayInfo& info) const { tellHud(&ClassicFrameLayer::updateFrameLayer, info); }
    void updateTimeTips(const PlayInfo& info) const { tellHud(&ClassicFrameLayer::updateTimeTips, info); }
    void updateShootTips(const PlayInfo& info) const { tellHud(&ClassicFrameLayer::updateShootTips, info); }
};

} // namespace drova
