#pragma once

#include "classic/ClassicGameLayer.h"
#include "playfield/screen/SeasonGameScreen.h"

namespace drova {

/// The Classic game screen. Its result is the time or the shots that the level took, so less is better.
/// Two levels open with a page of help.
class ClassicScene : public SeasonGameScreen {
public:
    static ScenePtr scene();

    ClassicScene();

    bool init() override;
    void onKeyReleased(Key) override {}
    void levelCleared() override;

private:
    void initPauseLayer() override;
    void initLevelClearedLayer(Panel& panel) override;
    void initLevelFailedLayer(Panel& panel) override;
    void initHelpLayer();
    Label& addLoggedLevelLabel(Panel& panel, float scale) const;

    void showHelpLayer();
    void pauseGameWaitHelpShow();
    void menuHelpBackButtonCallBack();
    void menuSelectLevelCallback() override;

    void endPlay(Status status) override;
    int calcPlayTime() override;
    void saveLevelResult() override;
    void levelClearedCallback() override;

    int levelNumber_ = 0;
    ClassicGameLayer* field_ = nullptr;
    Panel* helpLayer_ = nullptr;
    Label* historyTitleLabel_ = nullptr;
    Label* historyScoreLabel_ = nullptr;
    Label* finalScoreLabel_ = nullptr;
};

} // namespace drova
