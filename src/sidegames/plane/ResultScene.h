#pragma once

#include "sidegames/plane/Screens.h"

namespace drova::plane {

/// The screen after a game: won or lost, the score, and buttons to play again or go to the title.
class ResultScene {
public:
    static ScenePtr create(bool isWin, int score);
};

class ResultBackgroundLayer : public BackdropLayer {
public:
    bool init() override;

    void setIsWin(bool isWin) { isWin_ = isWin; }
    void setScore(int score) { score_ = score; }
    /// Builds the two labels from what has been set.
    void displayInfomation();

private:
    bool isWin_ = false;
    int score_ = 0;
};

class ResultButtonLayer : public Layer {
public:
    bool init() override;
    static void restartGameButtonCallback();
    static void backToMenuButtonCallback();
};

} // namespace drova::plane
