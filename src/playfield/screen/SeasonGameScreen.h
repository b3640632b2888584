#pragma once

#include <array>

#include "playfield/screen/GameScreen.h"

namespace drova {

/// The game screen of a mode whose levels are picked from seasons and can be played again: Classic and
/// Puzzle.
class SeasonGameScreen : public GameScreen {
public:
    /// What the two modes' screens differ in, beyond their panels.
    struct Campaign {
        const char* screenName;
        GameModes mode;
        int lastLevel;
        TargetScenes seasons;
        ScenePtr (*scene)();
        void (*setCurrentLevel)(int level);
        bool (*isLevelOpen)(int level);
        bool (*asksForRating)(int level);
    };

    void levelCleared() override;

protected:
    explicit SeasonGameScreen(const Campaign& campaign)
        : GameScreen(campaign.screenName, campaign.mode), campaign_(campaign) {}

    /// Builds the four panels over the field.
    void initPanels();
    virtual void initPauseLayer() = 0;
    virtual void initLevelClearedLayer(Panel& panel) = 0;
    virtual void initLevelFailedLayer(Panel& panel) = 0;

    /// As in "Level 2-17".
    Label& addLevelLabel(Panel& panel, float scale) const;

    /// Two rows of three, the upper one at this height.
    void addPauseButtons(int y);

    /// Three in a row at this height, from the left.
    static std::array<Sprite*, 3> addStarSlots(Panel& panel, int y);

    int numberInSeason() const;

    /// The level's record before this game; 0 when it has none.
    unsigned storedBest() const;

    /// Saves the record and the progress, before the cleared panel shows.
    virtual void saveLevelResult() = 0;

    /// Shows the result on the cleared panel, which has just popped up.
    virtual void levelClearedCallback() = 0;

    void levelFailed() override;
    virtual void levelFailedFinalCallback() { showSpotAdCallback(); }
    virtual int calcPlayTime() = 0;

    virtual void menuSelectLevelCallback();

    /// A new game of this mode is about to take this one's place.
    virtual void beforeNextGame() {}

private:
    void initRatemeLayer();
    void addResultButtons(Panel& panel, bool offersNextLevel);
    std::shared_ptr<MenuItem> makeReplayButton();
    std::shared_ptr<MenuItem> makeSelectLevelButton();

    void menuReplayCallback();
    void menuNextLevelCallback();
    void menuRatemeCallback();
    void menuNothanksCallback();
    void showRateMeLayer();
    static void showSpotAdCallback();

    const Campaign& campaign_;
    LayerColor* rateMeDimLayer_ = nullptr;
    Panel* levelClearedLayer_ = nullptr;
    Panel* levelFailedLayer_ = nullptr;
    Panel* rateMeLayer_ = nullptr;
};

} // namespace drova
