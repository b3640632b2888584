/*
 * Shows the Classic help pictures as pages side by side, with a button that leads back to the
 * menu.
 */
#include "classic/ClassicHelpScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "frontend/MenuScene.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"

namespace drova {
namespace {

constexpr int kPageCount = 2;
constexpr int kDotDrop = 70;
constexpr int kBackInset = 55;
constexpr int kBackY = 38;

} // namespace

ScenePtr ClassicHelpScene::scene() {
    return makeScene<ClassicHelpScene>();
}

bool ClassicHelpScene::init() {
    // Comes first, since the page pictures below are looked up by frame name.
    AssetsHelper::loadHelpScene();
    slideIn({});
    addPages({.count = kPageCount, .pitch = Layout::WIDTH, .dotY = Layout::PAGE_DOT_Y - kDotDrop});
    for (int number = 1; number <= kPageCount; ++number) {
        auto page = Sprite::fromFrame(formatText("classic_help%d.png", number));
        page->setTag(number);
        // Files count from 1 and pages from 0, so classic_help1.png lands on page 0.
        pageLayer().addChild(std::move(page), onPage(number - 1, screenCentre()));
    }
    addBackButton(at(Layout::WIDTH - kBackInset, kBackY), "classic_back");
    return true;
}

void ClassicHelpScene::goBack() {
    leaveFor(MenuScene::scene());
}

} // namespace drova
