#pragma once

namespace drova {

/// Starts the game's services at launch, and puts them away when the player quits.
class GameModule {
public:
    static void initLoad();
    static void end();
};

} // namespace drova
