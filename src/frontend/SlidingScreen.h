#pragma once

#include <initializer_list>

#include "frontend/Buttons.h"
#include "frontend/Screen.h"

namespace drova {

/// A screen one step from the main menu, in two halves that slide in over a still backdrop: its content from
/// the right and its controls from the left. They slide out again before the next screen shows.
///
/// Only the first request to leave counts.
class SlidingScreen : public Screen {
public:
    /// BACK does what the back button does.
    void onKeyReleased(Key key) override;

protected:
    using Screen::Screen;

    /// Starts the music, lays the backdrop's frames from the bottom up, and sets the two halves sliding in.
    void slideIn(std::initializer_list<std::string_view> backdrop);

    Layer& contentLayer() const { return *contentLayer_; }
    Layer& controlLayer() const { return *controlLayer_; }

    static MenuItem& addButton(Layer& half, std::string_view stem, Point place, ButtonHandler handler);
    MenuItem& addBackButton(Point place, std::string_view stem = "back");

    /// Where the back button leads. It calls leaveScene or leaveFor.
    virtual void goBack() = 0;

    /// Slides out, and then has the screen changed.
    void leaveScene(std::function<void()> leaveSceneCallback);

    /// Slides out, and then cuts to a scene that is already built.
    void leaveFor(ScenePtr nextScene);

    /// For a way out that does not slide.
    void markLeaving() { isLeaving_ = true; }
    bool isLeaving() const { return isLeaving_; }

    /// How far to the right the content goes on leaving, in screens.
    virtual int screensToSlideOut() const { return 1; }

private:
    void menuBackCallback();

    Layer* contentLayer_ = nullptr;
    Layer* controlLayer_ = nullptr;
    bool isLeaving_ = false;
};

} // namespace drova
