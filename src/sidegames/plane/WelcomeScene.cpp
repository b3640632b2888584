/*
 * Builds the title screen, a logo over a ground with one button that fades to the level selection.
 */
#include "sidegames/plane/WelcomeScene.h"

#include "sidegames/Basics.h"
#include "sidegames/plane/SelectScene.h"

namespace drova::plane {

namespace {
constexpr float kLogoY = 650;
constexpr float kStartY = 200;
} // namespace

ScenePtr WelcomeScene::create() {
    // Comes before the layers are made, as they look up their pictures by name.
    loadSheet();
    auto scene = makeScene<WelcomeBackgroundLayer>();
    addLayer<WelcomeButtonLayer>(*scene);
    return scene;
}

bool WelcomeBackgroundLayer::init() {
    // Goes in first so that the logo is drawn over it.
    addGround(*this, kWelcomeGround);
    addChild(Sprite::fromFrame("logo.png"), {windowCentre().x, kLogoY});
    return true;
}

bool WelcomeButtonLayer::init() {
    addButton(*this, "startGameButton.png", {windowCentre().x, kStartY}, startGameButtonCallback);
    return true;
}

void WelcomeButtonLayer::startGameButtonCallback() {
    fadeTo(SelectScene::create());
}

} // namespace drova::plane
