#pragma once

#include <cstdint>

#include "frontend/LoadingScene.h"
#include "playfield/GameLayer.h"
#include "playfield/screen/Panel.h"
#include "services/GameModes.h"

namespace drova {

/// The screen on which a level is played, as far as the three modes agree on it.
///
/// It passes touches on to the gun, pauses and resumes, and looks at the field five times a second to see
/// whether the level is over. A level ends once, and the screen cannot be left between that end and the
/// saving of its result.
class GameScreen : public Screen {
public:
    enum class Status { InPlay = 0, Paused = 1, Cleared = 2, Failed = 3 };

    Status status() const { return status_; }
    GameLayer& gameLayer() const { return *gameLayer_; }

    /// The field has counted out the rest score of a won level.
    virtual void levelCleared() = 0;

    /// The chains are back at the level's own speed.
    virtual void onNormalSpeed() {}

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void onExit() override;

    /// Ends the program from within a game.
    void menuCloseCallback();

    /// Frees the ground of the level before the one that the Arcade run has reached.
    void deleOldLevel() const;

protected:
    static constexpr int kDimDepth = 11;
    static constexpr int kPanelDepth = 12;

    GameScreen(const char* name, GameModes mode) : Screen(name), name_(name), mode_(mode) {}

    GameModes mode() const { return mode_; }
    const Level& level() const { return gameLayer_->level(); }

    // Set-up, in this order

    /// Counts the game, loads the sheets and changes the music.
    void prepare();

    /// Takes the field in, and adds the dimming, the empty pause panel, the poll and the input.
    void adoptField(std::shared_ptr<GameLayer> field);

    Panel& addPanel();
    LayerColor& addDimLayer(std::uint8_t opacity);

    /// The menu over the field's corners, with the pause button in it.
    Menu& cornerMenu() const { return *cornerMenu_; }
    MenuItem& pauseButton() const { return *pauseButton_; }

    // The pause panel

    Panel& pauseLayer() const { return *pauseLayer_; }

    /// Places the heading and the best result, which shows only when there is one.
    void placePauseHeading(Label& heading, Label& caption, Label& best, bool hasBest, int captionShift);

    /// The usual arrangement: the best result under its caption, under the heading.
    void addPauseBest(Label& heading, unsigned best);

    MenuItem& addPlayButton();
    MenuItem& addSoundButton();
    MenuItem& addMusicButton();
    std::shared_ptr<MenuItem> makeHomeButton();

    void menuPauseCallback();
    void menuPlayCallback();
    virtual void menuHomeCallback();
    virtual bool mayPause() const { return !gameLayer_->getIsRollIn(); }
    virtual void holdPlay();
    virtual void resumePlay();

    // The end of the level

    virtual void step();
    virtual void levelWon();
    virtual void levelFailed() = 0;

    /// Puts the pause panel away, for good when the new status is an end.
    virtual void endPlay(Status status);

    /// The lose sound, and after a moment the panel.
    void announceFailure(Panel& panel, int playTime, std::function<void()> whenUp);

    void dim() { dimLayer_->setVisible(true); }

    /// Pops up a panel that ends the level. Its buttons answer from the first frame that it shows, so the
    /// result must have been saved before.
    void showEndPanel(Panel& panel, std::function<void()> whenUp);

    /// Whether a button may leave the screen now. An end that the poll has not seen yet is taken up first,
    /// and after a yes the level can end no more.
    bool requestLeave();

    /// Frees a level's ground, which the next level will not use. The first level's is kept.
    void dropBackgrounds(int levelId) const;

    /// Whole seconds on the wall clock since the given moment.
    static int secondsSince(std::int64_t time);
    int spareSeconds(int playTime) const;

private:
    void menuSoundCallback();
    void menuMusicCallback();
    void closePausePanel();

    const char* name_;
    GameModes mode_;
    Status status_ = Status::InPlay;
    bool isResultSaved_ = false;
    GameLayer* gameLayer_ = nullptr;
    LayerColor* dimLayer_ = nullptr;
    Panel* pauseLayer_ = nullptr;
    Menu* cornerMenu_ = nullptr;
    MenuItem* pauseButton_ = nullptr;
    MenuItem* soundButton_ = nullptr;
    MenuItem* musicButton_ = nullptr;
};

} // namespace drova
