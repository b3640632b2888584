#pragma once

#include <memory>

#include "services/GameModes.h"
#include "services/PlatformDelegate.h"

namespace drova {

/// Paces the advertisements between games, and opens the host's rating page.
class GamePlatform {
public:
    static GamePlatform& sharedInstance();

    /// Counts a game screen, of whichever mode.
    void addPlayTimes(GameModes) { ++playTimes_; }

    /// Shows one by the toss of a coin after one game, and for certain after two.
    void showSpotAD();

    void rateMe();

private:
    std::unique_ptr<PlatformDelegate> delegate_ = std::make_unique<AndroidPlatformDelegate>();
    int playTimes_ = 0; ///< Since the last advertisement.
};

} // namespace drova
