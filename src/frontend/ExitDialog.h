#pragma once

#include "engine/scene/Layer.h"

namespace drova {

/// Asks over the dimmed main menu whether to quit. Its "yes" is the game's one way out.
class ExitDialog : public Node {
public:
    ExitDialog();

    bool isOpen() const { return isOpen_; }
    void toggle();

private:
    void buildPanel();
    void open();
    void menuCancelCallback();
    static void menuCloseCallback();
    static void menuRateMeCallback();

    Layer& exitShade_;
    Layer& exitLayer_;
    bool isOpen_ = false;
};

} // namespace drova
