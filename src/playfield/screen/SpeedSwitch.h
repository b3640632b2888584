#pragma once

#include "engine/scene/Link.h"
#include "engine/scene/Menu.h"

namespace drova {

class GameScreen;

/// The x2 button, which runs the chains at twice the level's speed.
class SpeedSwitch {
public:
    /// How the word that announces the new speed is shown.
    struct Announcement {
        Point position;
        int depth;
        float seconds;
    };

    SpeedSwitch(GameScreen& screen, Announcement announcement)
        : screen_(screen), announcement_(announcement) {}

    MenuItem& addTo(Menu& menu);
    void menuDoubleCallback();

    /// Something else has put the chains back to their own speed.
    void showOff() { show(false); }

    /// The word would lie over the pause panel, or under the next word.
    void removeWord();

private:
    void show(bool isOn);
    void showWord(std::string_view frameName);

    GameScreen& screen_;
    Announcement announcement_;
    MenuItem* button_ = nullptr;
    Link<Node> word_;
    bool doubleSpeed_ = false;
};

} // namespace drova
