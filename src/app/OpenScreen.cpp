#include "app/OpenScreen.h"

#include "engine/Engine.h"
#include "frontend/LoadingScene.h"
#include "frontend/Screens.h"

namespace drova {

bool openScreen(std::string_view name) {
    const std::optional<ScreenId> id = Screens::find(name);
    if (!id) {
        return false;
    }
    LoadingScene::freeUnusedPictures();
    Screens::show(*id);
    // The running screen has one more frame, in which it must not ask for a change of its own.
    if (Scene* running = director().getRunningScene()) {
        running->stopEverything();
    }
    // If that screen was paused, its resume button goes with it.
    director().resume();
    return true;
}

std::span<const std::string_view> screenNames() {
    return Screens::names();
}

} // namespace drova
