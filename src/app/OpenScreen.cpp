#include "app/OpenScreen.h"

#include "engine/Engine.h"
#include "frontend/LoadingScene.h"
#include "frontend/Screens.h"

namespace drova {
namespace {

void holdStill(Node& node) {
    node.stopAllActions();
    node.unscheduleAll();
    for (const auto& child : node.getChildren()) {
        holdStill(*child);
    }
}

} // namespace

bool openScreen(std::string_view name) {
    const std::optional<ScreenId> id = Screens::find(name);
    if (!id) {
        return false;
    }
    LoadingScene::freeUnusedPictures();
    if (!Screens::show(*id)) {
        return false;
    }
    // The running screen has one more frame, in which it must not ask for a change of its own.
    if (Scene* running = director().getRunningScene()) {
        holdStill(*running);
    }
    return true;
}

std::span<const std::string_view> screenNames() {
    return Screens::names();
}

} // namespace drova
