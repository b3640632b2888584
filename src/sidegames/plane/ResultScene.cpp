/*
 * Builds the screen that follows a game and leads on from it. The back layer gets the outcome and
 * score through its setters and only then makes its labels; the button layer goes on top. One
 * button starts a new game at once, without the level selection, and the other returns to the
 * title.
 */
#include "sidegames/plane/ResultScene.h"

#include "sidegames/Basics.h"
#include "sidegames/plane/GameScene.h"
#include "sidegames/plane/WelcomeScene.h"

namespace drova::plane {

namespace {
constexpr Color kGrey{100, 100, 100};
constexpr Point kTitleOverScore{0, 200};
constexpr float kRestartY = 400;
constexpr float kBackY = 330;
} // namespace

ScenePtr ResultScene::create(bool isWin, int score) {
    loadSheet();
    auto scene = std::make_shared<Scene>();
    auto& background = addLayer<ResultBackgroundLayer>(*scene);
    background.setIsWin(isWin);
    background.setScore(score);
    // Must follow both setters: the labels copy the values as they are now, and a later change
    // would not show.
    background.displayInfomation();
    addLayer<ResultButtonLayer>(*scene);
    return scene;
}

bool ResultBackgroundLayer::init() {
    // Only the ground goes in here, since init runs before the outcome is known.
    addGround(*this, kWelcomeGround);
    return true;
}

void ResultBackgroundLayer::displayInfomation() {
    const Color color = isWin_ ? kGold : kGrey;
    addTitle(*this, kFont, isWin_ ? "WIN!!!" : "LOSE", windowCentre() + kTitleOverScore, color);
    addChild(Label::withTrueType(kFont, kHeadlineSize, std::to_string(score_)), windowCentre())
        .setColor(color);
}

bool ResultButtonLayer::init() {
    addButton(*this, "restartGameButton.png", {windowCentre().x, kRestartY}, restartGameButtonCallback);
    addButton(*this, "backToMenuButton.png", {windowCentre().x, kBackY}, backToMenuButtonCallback);
    return true;
}

void ResultButtonLayer::restartGameButtonCallback() {
    fadeTo(GameScene::create());
}

void ResultButtonLayer::backToMenuButtonCallback() {
    fadeTo(WelcomeScene::create());
}

} // namespace drova::plane
