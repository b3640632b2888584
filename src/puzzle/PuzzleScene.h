#pragma once

#include <optional>

#include "playfield/screen/SeasonGameScreen.h"
#include "playfield/screen/SpeedSwitch.h"
#include "puzzle/ClearedPanel.h"
#include "puzzle/PuzzleGameLayer.h"

namespace drova {

/// The Puzzle game screen. Its result is the stars collected and the score, with a bonus for every second
/// by which the level's normal time was beaten; time spent paused does not count.
class PuzzleScene : public SeasonGameScreen {
public:
    static ScenePtr scene();

    PuzzleScene();

    bool init() override;

    /// Pins a half-size picture of the screen over it. Its button is hidden.
    void menuPhotoCallback();

private:
    void initCornerButtons();
    void initPauseLayer() override;
    void initLevelClearedLayer(Panel& panel) override;
    void initLevelFailedLayer(Panel& panel) override;

    void holdPlay() override;
    void resumePlay() override;
    void endPlay(Status status) override;
    int calcPlayTime() override;

    void saveLevelResult() override;
    void levelClearedCallback() override;
    void levelFailedFinalCallback() override;
    void beforeNextGame() override { field_->bridge().setBarPercentage(); }

    PuzzleGameLayer* field_ = nullptr;
    SpeedSwitch speedSwitch_;
    std::optional<ClearedPanel> clearedPanel_;
    ClearedPanel::Result result_{}; ///< Saved before the cleared panel shows it.
    Label* failedScoreLabel_ = nullptr;
    std::int64_t startTime_ = 0; ///< When play began or was last resumed.
    int earlierPlayTime_ = 0;    ///< The seconds played before that.
};

} // namespace drova
