#pragma once

#include "classic/Goal.h"
#include "engine/scene/Sprite.h"
#include "playfield/screen/FrameLayer.h"

namespace drova {

/// Classic's HUD: the seconds or shots left, and a slot for each goal with the amount still missing.
class ClassicFrameLayer : public FrameLayer {
public:
    static std::shared_ptr<ClassicFrameLayer> create(const Level& level);

    explicit ClassicFrameLayer(const Level& level) : level_(level) {}

    void updateFrameLayer(const PlayInfo& info);
    void updateTimeTips(const PlayInfo& info) { showLeft(level_.getMaxTime(), info.getPlayTime()); }
    void updateShootTips(const PlayInfo& info) { showLeft(level_.getMaxShoots(), info.getPlayShoots()); }

private:
    struct Slot {
        Goal goal;
        Label* label;
        int shown;
    };

    void initTimeBar();
    void initGoalBottomLayer();

    /// Null for a goal that has no picture.
    static std::shared_ptr<Sprite> getSpriteByGoalType(Goal::Kind kind, int type);
    void showLeft(int limit, int used);

    const Level& level_;
    Label* tipsLabel_ = nullptr;
    std::vector<Slot> slots_;
};

} // namespace drova
