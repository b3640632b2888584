/*
 * Counts the seconds and shots of a game and calls gameLoser once either passes its limit. A limit
 * below 1 means none: the timer is not started, and shots go uncounted.
 */
#include "playfield/Limits.h"

#include "playfield/GameLayer.h"

namespace drova {

Limits::Limits(GameLayer& field) : field_(field) {
    if (field.rules().hasLimits) {
        maxTime_ = field.level().getMaxTime();
        maxShoots_ = field.level().getMaxShoots();
    }
}

void Limits::registerGamePlayTiming() {
    if (maxTime_ >= 1 && field_.isPlayable()) {
        field_.schedule("gameTiming", 1, [this](float) { gameTiming(); });
    }
}

void Limits::removeGamePlayTiming() {
    field_.unschedule("gameTiming");
}

void Limits::gameTiming() {
    playInfo_.setPlayTime(playInfo_.getPlayTime() + 1);
    field_.showTimeTips();
    // With a limit of 60 the loss comes at the 61st second, not the 60th.
    if (playInfo_.getPlayTime() > maxTime_) {
        field_.exits().gameLoser();
        removeGamePlayTiming();
    }
}

void Limits::statisticShootActions() {
    if (maxShoots_ < 1) {
        return;
    }
    playInfo_.setPlayShoots(playInfo_.getPlayShoots() + 1);
    field_.showShootTips();
    if (playInfo_.getPlayShoots() > maxShoots_) {
        field_.exits().gameLoser();
    }
}

} // namespace drova
