/*
 * Lets an advertisement through only after enough games, by a count that restarts with each one
 * shown.
 */
#include "services/GamePlatform.h"

#include "engine/Engine.h"
#include "services/HostActivity.h"

namespace drova {

GamePlatform& GamePlatform::sharedInstance() {
    return Shared<GamePlatform>::get();
}

void GamePlatform::showSpotAD() {
    // Drawn again on every call: an odd number asks for one game, an even one for two.
    const int gamesNeeded = randomSource().strong() % 2 == 1 ? 1 : 2;
    if (playTimes_ >= gamesNeeded) {
        delegate_->showSpotAD();
        playTimes_ = 0;
    }
}

void GamePlatform::rateMe() {
    callHostActivity("rateMe");
}

} // namespace drova
