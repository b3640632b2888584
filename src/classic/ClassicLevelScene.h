#pragma once

#include "frontend/LevelGridScreen.h"

namespace drova {

/// The levels of a Classic season. Those cleared wear a tick, and the newest open one a badge.
class ClassicLevelScene : public LevelGridScreen {
public:
    static ScenePtr scene();

    ClassicLevelScene() : LevelGridScreen("ClassicLevelScene", TARGET_SCENE_CLASSIC) {}

private:
    int highestOpenNumber() const override;
    void addSeasonTotal() override;
    void markTile(Sprite& tile, int number) const override;
    void storeCurrentLevel(int level) const override;
    void goBack() override;
};

} // namespace drova
