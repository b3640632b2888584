#pragma once

#include "frontend/LevelGridScreen.h"
#include "services/Season.h"

namespace drova {

/// The levels of a Puzzle season, each open one with the stars earned on it.
class LevelScene : public LevelGridScreen {
public:
    static constexpr int kStarsInSeason = 3 * Season::kLevels;

    static ScenePtr scene();

    LevelScene() : LevelGridScreen("LevelScene", TARGET_SCENE_PUZZLE) {}

private:
    int highestOpenNumber() const override;
    void addSeasonTotal() override;
    void markTile(Sprite& tile, int number) const override;
    void storeCurrentLevel(int level) const override;
    void goBack() override;
};

} // namespace drova
