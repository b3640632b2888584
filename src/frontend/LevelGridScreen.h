#pragma once

#include "frontend/LoadingScene.h"
#include "frontend/SelectionScreen.h"

namespace drova {

/// The hundred levels of one season, as tiles on four pages of five by five. A tap on an open one plays it.
class LevelGridScreen : public SelectionScreen {
public:
    bool init() override;

protected:
    /// The game is the screen that plays this mode's levels.
    LevelGridScreen(const char* name, TargetScenes game);

    int seasonId() const { return seasonId_; }

    /// Numbers count within the season, from 1; levels count across the whole mode.
    int levelOf(int number) const;

    virtual int highestOpenNumber() const = 0;
    virtual void addSeasonTotal() = 0;

    /// Shows on an open tile how far the player has come with it.
    virtual void markTile(Sprite& tile, int number) const = 0;

    virtual void storeCurrentLevel(int level) const = 0;

    /// Puts a mark's lower left corner at an offset from the tile's.
    static Sprite& addMark(Sprite& tile, std::shared_ptr<Sprite> mark, Point offset, int z);

private:
    void initWithSeasonId(int season);
    Point placeOf(int number) const;
    void addOpenTile(Node& tiles, int number);

    void onChosen(int number) override;
    void goToGameScene(int number);

    TargetScenes game_;
    int seasonId_ = 1;
};

} // namespace drova
