/*
 * Decides at launch whether the pictures need converting, by comparing the stored platform version
 * with the present one. If they differ, a timer converts one picture a frame and moves the bar; if
 * not, an update is scheduled at once. Both ways end in update(), which replaces this scene with
 * the splash scene.
 */
#include "frontend/PreLoadingScene.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "frontend/Screen.h"
#include "frontend/SplashScene.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/PlatformUtils.h"

namespace drova {
namespace {

constexpr std::array kImageNames{
    "menu_bg",      "loading", "menu_common", "menu",    "worlds",  "achivement", "arcade_achivement",
    "level_common", "bubbles", "game_common", "game_ui", "classic", "help",
};

constexpr TimerKey kDecodeTimer = "decodeImgage";
constexpr float kIconRise = 100;
constexpr float kBarDrop = 100;
constexpr float kDescriptionDrop = 50;

} // namespace

ScenePtr PreLoadingScene::scene() {
    return makeScene<PreLoadingScene>();
}

bool PreLoadingScene::init() {
    if (GameConfig::getPlatformVersion() != PlatformUtils::getPlatformVersion()) {
        // An outdated copy would be preferred to the packed picture if the conversion were cut short.
        std::ranges::for_each(kImageNames, AssetsHelper::discardCopy);
        buildProgressBar();
    } else {
        scheduleUpdate();
    }
    return true;
}

void PreLoadingScene::buildProgressBar() {
    AssetsHelper::loadPreLoadScene();
    auto& icon = addChild(Sprite::fromFrame("loading_icon.png"), screenCentre() + at(0, kIconRise), 1);

    // Measured from the icon's lower left corner: centred across it and 100 below its bottom edge.
    const Point barPlace = at(icon.getContentSize().width / 2, -kBarDrop);
    auto& emptyBar = icon.addChild(Sprite::fromFrame("progress_empty.png"), barPlace);
    // Measured inside the empty bar. The tag on the full bar reuses it, and is centred there only
    // while both pictures have the same size.
    const Point barMiddle = at(emptyBar.getContentSize().width / 2, emptyBar.getContentSize().height / 2);
    emptyBar.addChild(Sprite::fromFrame("preload_desc_en.png"), barMiddle - at(0, kDescriptionDrop));

    progressBar_ =
        &icon.addChild(ProgressTimer::create("progress_full.png", ProgressTimer::Type::Bar), barPlace, 2);
    progressBar_->setPercentage(0);
    progressBar_->addChild(Sprite::fromFrame("loading_tag.png"), barMiddle);
}

void PreLoadingScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Without a bar there is nothing to convert, and init() has already scheduled the update.
    if (progressBar_) {
        schedule(kDecodeTimer, 0, [this](float) { decodeImgage(); });
    }
}

void PreLoadingScene::decodeImgage() {
    decodeWebp(doneCount_);
    // Multiplied before the whole-number division, which would otherwise give 0 until the end. Of
    // 13 pictures, the first gives 7, the sixth 46 and the last 100.
    progressBar_->setPercentage(static_cast<float>(doneCount_ * 100 / kImageNames.size()));
    if (doneCount_ >= kImageNames.size()) {
        unschedule(kDecodeTimer);
        // Stored only after the last picture, so a conversion cut short starts again at the next
        // launch.
        GameConfig::setPlatformVersion(PlatformUtils::getPlatformVersion());
        scheduleUpdate();
    }
}

void PreLoadingScene::decodeWebp(std::size_t index) {
    if (index < kImageNames.size()) {
        AssetsHelper::convertImage(kImageNames[index]);
    }
    ++doneCount_;
}

void PreLoadingScene::update(float) {
    // Runs the change of scene once, and also means that a failure below is not tried again on the
    // next frame.
    unscheduleAll();
    ScenePtr splash = SplashScene::scene();
    if (splash->getChildren().empty()) {
        logError("Error: MainGameScene init failed.");
        return;
    }
    director().replaceScene(std::move(splash));
}

} // namespace drova
