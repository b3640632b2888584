#pragma once

#include "arcade/ArcadeGameLayer.h"
#include "playfield/screen/GameScreen.h"
#include "playfield/screen/SpeedSwitch.h"

namespace drova {

/// The screen of one attempt at one Arcade level. A cleared level and a lost life each lead straight into a
/// new one; only the end of the run waits for the player. Time spent paused counts as time played.
class ArcadeScene : public GameScreen {
public:
    static ScenePtr scene();

    ArcadeScene();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void levelCleared() override;
    void onNormalSpeed() override { speedSwitch_.showOff(); }

    /// Stores the unfinished level with the time that it has taken.
    void saveGameState();

private:
    void initCornerButtons();
    void initPauseLayer();
    void initLevelUpLayer();

    /// This panel is never shown; the game-over panel is laid out from its score.
    const Label& initLevelClearedLayer();
    void initLevelFailedLayer(const Label& totalScoreLabel);
    std::shared_ptr<MenuItem> makeRankButton();

    void holdPlay() override;
    bool mayPause() const override { return GameScreen::mayPause() && !field_->getIsExitClosed(); }
    void menuHomeCallback() override { leaveFor(TARGET_SCENE_MENU); }
    void menuRankCallback() { leaveFor(TARGET_SCENE_ARCADE_ACHIVEMENT); }
    void menuReplayCallback();
    void leaveFor(TargetScenes target);

    /// Keeps a level that is under way for the menu to resume, once: as home or rank leave, or as the
    /// program closes.
    void saveUnfinishedLevel();

    void step() override;
    void levelWon() override;
    void levelUp();

    /// Adds the time bonus, stores the cleared level and shows the new total, all once.
    void showLbScore();
    void goToNextLevel();
    void loseLife();
    void levelFailed() override;
    void levelFailedFinalCallback(unsigned finalScore, std::optional<int> place);
    void countTotalScore(int place);
    int calcPlayTime() const { return secondsSince(startTime_); }

    ArcadeGameLayer* field_ = nullptr;
    SpeedSwitch speedSwitch_;
    std::int64_t startTime_ = 0;
    bool isTotalCounted_ = false;
    bool isSaved_ = false;
    bool isLeaving_ = false; ///< It shows nothing new then, since its unused frames may have been freed.

    Panel* levelUpLayer_ = nullptr;
    Sprite* levelUpPicture_ = nullptr;
    Label* levelUpScoreLabel_ = nullptr;
    Label* levelUpTimeLabel_ = nullptr;
    Panel* levelFailedLayer_ = nullptr;
    Label* failedScoreLabel_ = nullptr;
};

} // namespace drova
