#pragma once

namespace drova {

/// The host's leaderboards, achievements and more-games page. They are brought up to date as they are opened.
class GameCenterUtils {
public:
    static void submitScore(int board, unsigned score);
    static void submitAllScore();

    static void unlockAchievement(int id);

    /// Sends every achievement that has been earned, those sent before included.
    static void unlockAllAchievements();

    static void openLeaderboard();
    static void openAchievement();
    static void doMoreGames();
};

} // namespace drova
