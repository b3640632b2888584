/*
 * Puts up the loading picture, waits on a timer, and has the director swap in the menu scene with
 * a fade.
 */
#include "frontend/SplashScene.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "frontend/MenuScene.h"
#include "services/AssetsHelper.h"

namespace drova {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr Transition kFade = Transition::fade(0.5f);

} // namespace

ScenePtr SplashScene::scene() {
    return makeScene<SplashScene>();
}

SplashScene::~SplashScene() {
    logDebug("~SplashScene");
}

bool SplashScene::init() {
    logDebug("SplashScene init");
    addChild(AssetsHelper::getLoadingSprite(), screenCentre());
    schedule("step", kShowSeconds, [this](float) { step(); });
    return true;
}

void SplashScene::step() {
    // The timer stops before the swap, so it cannot ask for a second menu during the fade.
    unscheduleAll();
    director().replaceScene(MenuScene::scene(), kFade);
}

} // namespace drova
