/*
 * Switches the chains between their own speed and twice that speed when the x2 button is pressed.
 * addTo has to come before the other calls, because show() redraws the button that it stores.
 */
#include "playfield/screen/SpeedSwitch.h"

#include "playfield/screen/GameScreen.h"
#include "services/AudioManager.h"

namespace drova {

MenuItem& SpeedSwitch::addTo(Menu& menu) {
    button_ = &menu.addChild(makeSwitch("x2", doubleSpeed_, [this] { menuDoubleCallback(); }));
    return *button_;
}

void SpeedSwitch::menuDoubleCallback() {
    GameLayer& field = screen_.gameLayer();
    if (screen_.status() != GameScreen::Status::InPlay || field.getIsRollIn() || field.getIsExitClosed() ||
        field.roller().catchUpMode()) {
        return;
    }
    AudioManager::playButton();
    // Flips the flag first; the word and the intervals below go by the new state.
    show(!doubleSpeed_);
    showWord(doubleSpeed_ ? "standard_speedx2.png" : "standard_speed.png");
    for (Track& track : field.board().tracks()) {
        // The value works as a delay, so half of it doubles the pace: 40 becomes 20. track.speed
        // itself is not changed, which lets the next press restore it.
        field.roller().restartDriver(track,
                                     ChainRoller::intervalOf(doubleSpeed_ ? track.speed / 2 : track.speed));
    }
}

void SpeedSwitch::show(bool isOn) {
    doubleSpeed_ = isOn;
    showSwitch(*button_, "x2", isOn);
}

void SpeedSwitch::removeWord() {
    if (word_) {
        word_->removeFromParent();
    }
}

void SpeedSwitch::showWord(std::string_view frameName) {
    removeWord();
    Sprite& word =
        screen_.addChild(Sprite::fromFrame(frameName), announcement_.position, announcement_.depth);
    word_ = word;
    floatWordAway(word, announcement_.seconds, announcement_.seconds);
}

} // namespace drova
