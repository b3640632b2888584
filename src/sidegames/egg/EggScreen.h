#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/UiLayout.h"
#include "sidegames/egg/GameClock.h"
#include "sidegames/egg/Sky.h"
#include "sidegames/egg/Stream.h"

namespace drova::egg {

/// What the runner and the dodge game share: the egg, the sky, the clouds, the clock with the score that it
/// earns, the three buttons and the end. Both games advance by the frame, whatever its length.
class EggScreen : public Layer {
public:
    bool init() override;
    void update(float seconds) override;
    void onExit() override;

    // The buttons call these for the press, the moves and the release alike.
    void pause_game();
    virtual void restart_game() = 0;
    virtual void return_game() = 0;

    /// Ends the game for good.
    void end();
    void changeBG() { sky_.fadeNightOut(); }
    void changeBGback() { sky_.fadeNightIn(); }

protected:
    enum Depth { kStageDepth = 3, kStreamDepth = 4, kVerdictDepth = 5, kRestartDepth = 6 };

    EggScreen(Point start, std::string_view layoutFile) : start_(start), layoutFile_(layoutFile) {}

    /// Adds what only this game has, over the layout and under the shade of the end.
    virtual void addOwnPieces() = 0;
    /// True when the game survives a cloud's hit.
    virtual bool absorbHit() = 0;
    /// This game's share of a frame, after the clock has moved. It runs also while paused or over.
    virtual void playFrame(bool newMinute) = 0;

    bool isRunning() const { return !paused_ && !over_; }
    const GameClock& clock() const { return clock_; }
    Player& player() const { return *player_; }
    UiLayout& ui() const { return *ui_; }
    Sky& sky() { return sky_; }
    void showNumber(std::string_view widget, int value) {
        ui_->text(widget).setString(std::to_string(value));
    }

private:
    void initBG() { sky_.addTo(*this); }
    void loadUI();
    void judgeHit();
    /// True when a new minute began.
    bool passTime();
    void keepBestScore() const;
    void saveBestScore() const;

    Point start_;
    std::string_view layoutFile_;
    Player* player_ = nullptr;
    UiLayout* ui_ = nullptr;
    MonsterManager* clouds_ = nullptr;
    Sprite* shade_ = nullptr;
    Sky sky_;
    GameClock clock_;
    int score_ = 0;
    int framesSinceToggle_ = 0;
    bool paused_ = false;
    bool over_ = false;
};

} // namespace drova::egg
