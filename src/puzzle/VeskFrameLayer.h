#pragma once

#include "model/Level.h"
#include "model/PlayInfo.h"
#include "playfield/screen/FrameLayer.h"

namespace drova {

/// Puzzle's HUD. On a level with a limit, what is left of it stands in place of the level's name.
class VeskFrameLayer : public ScoreFrameLayer {
public:
    static std::shared_ptr<VeskFrameLayer> create(const Level& level);

    explicit VeskFrameLayer(const Level& level) : level_(level) {}

    /// Empties the level bar.
    void setTimeBarPercentage() { levelBar_->setPercentage(0); }

    void updateTimeTips(const PlayInfo& info);
    void updateShootTips(const PlayInfo& info);

private:
    void initTimeBar();

    const Level& level_;
    Label* timeTipsLabel_ = nullptr;
    Label* shootTipsLabel_ = nullptr;
};

} // namespace drova
