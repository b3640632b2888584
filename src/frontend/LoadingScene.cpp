/*
 * Joins two screens by two fades: fadeTo() replaces the running screen with this one, and the
 * first update after that fade replaces this one with the target. Unused pictures are freed
 * between the two, before the target is built. A target that has no screen is only logged, and the
 * loading picture stays up.
 */
#include "frontend/LoadingScene.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "frontend/Screens.h"
#include "services/AssetsHelper.h"

namespace drova {
namespace {

constexpr Transition kFade = Transition::fade(0.1f);

std::optional<ScreenId> screenOf(TargetScenes target) {
    switch (target) {
        case TARGET_SCENE_MENU: return ScreenId::Menu;
        case TARGET_SCENE_ARCADE_ACHIVEMENT: return ScreenId::ArcadeRecords;
        case TARGET_SCENE_PUZZLE: return ScreenId::Puzzle;
        case TARGET_SCENE_CLASSIC: return ScreenId::Classic;
        case TARGET_SCENE_ARCADE: return ScreenId::Arcade;
        case TARGET_SCENE_WORLD_SELECT: return ScreenId::PuzzleSeasons;
        case TARGET_SCENE_CLASSIC_WORLD_SELECT: return ScreenId::ClassicSeasons;
    }
    // Reached when the int behind the enum has no case above, such as 6.
    return std::nullopt;
}

} // namespace

ScenePtr LoadingScene::scene(TargetScenes target) {
    return makeScene<LoadingScene>(target);
}

void LoadingScene::fadeTo(TargetScenes target) {
    director().replaceScene(scene(target), kFade);
}

void LoadingScene::freeUnusedPictures() {
    // Frames first: they hold their textures.
    frameCache().removeUnused();
    textureCache().removeUnused();
}

LoadingScene::LoadingScene(TargetScenes target) : Screen("LoadingScene"), targetScene_(target) {}

bool LoadingScene::init() {
    addChild(AssetsHelper::getLoadingSprite(), screenCentre(), 1);
    return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
    Screen::onEnterTransitionDidFinish();
    // Not scheduled in init(), because updates could then run while the fade still shows the
    // outgoing screen.
    scheduleUpdate();
}

void LoadingScene::update(float) {
    // Makes the update run once; another frame would ask for the replacement again.
    unscheduleAll();
    freeUnusedPictures();
    logDebug("m_targetScene:%d", targetScene_);
    if (const auto next = screenOf(targetScene_)) {
        Screens::show(*next, kFade);
    } else {
        logDebug("Can't load next invalid scene.");
    }
}

} // namespace drova
