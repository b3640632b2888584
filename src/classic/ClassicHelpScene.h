#pragma once

#include "frontend/PagedScreen.h"

namespace drova {

/// The main menu's help: two pictures that explain the game. Only its back button leaves it.
class ClassicHelpScene : public PagedScreen {
public:
    static ScenePtr scene();

    ClassicHelpScene() : PagedScreen("ClassicHelpScene") {}

    bool init() override;
    void onKeyReleased(Key) override {}

private:
    void goBack() override;
    int screensToSlideOut() const override { return currentPage() + 1; }
};

} // namespace drova
