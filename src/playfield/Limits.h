#pragma once

#include "model/PlayInfo.h"

namespace drova {

class GameLayer;

/// The seconds and the shots that a level allows. Using the last one is fine; one more loses the level.
class Limits {
public:
    explicit Limits(GameLayer& field);

    PlayInfo& playInfo() { return playInfo_; }

    void registerGamePlayTiming();
    void removeGamePlayTiming();
    void statisticShootActions();

private:
    void gameTiming();

    GameLayer& field_;
    PlayInfo playInfo_;
    int maxTime_ = 0;
    int maxShoots_ = 0;
};

} // namespace drova
