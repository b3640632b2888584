#pragma once

#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "sidegames/plane/FieldLayer.h"

namespace drova::plane {

/// The plane's instruments: the score, the pause button, and the big-bomb button inside a ring of hit points.
class ControlLayer : public FieldLayer {
public:
    using FieldLayer::FieldLayer;
    bool init() override;
    void onKeyReleased(Key key) override;

    void addScoreBy(int points);
    /// Shows the score, and drops a gift when it stands on a full thousand.
    void updateScore();
    int getScore() const { return score_; }
    void updateHPIndicator();

    /// Arms one launch, however often it is called.
    void setLaunchButtonEnable();
    void menuLaunchCallback();
    void menuPauseCallback();

private:
    int score_ = 0;
    Label* scoreLabel_ = nullptr;
    MenuItem* pauseButton_ = nullptr;
    MenuItem* launchButton_ = nullptr;
    ProgressTimer* ring_ = nullptr;
};

} // namespace drova::plane
