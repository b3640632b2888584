/*
 * Shows six level pictures under a title, with a single start button on a layer above. The grid
 * takes no touches, and the button passes no level on: it just creates a GameScene.
 */
#include "sidegames/plane/SelectScene.h"

#include "sidegames/Basics.h"
#include "sidegames/plane/GameScene.h"

namespace drova::plane {

namespace {

constexpr float kTitleDrop = 100;
/// Lifts the characters clear of the first level's picture.
constexpr Point kTitleAnchor{0.5f, 0.25f};
constexpr float kStartY = 170;

// The defaults describe a locked level at half size, so an entry names only what differs. The lock
// affects nothing but the drawing.
struct Place {
    std::string_view picture;
    Point position;
    float scale = 0.5f;
    bool locked = true;
};

// Columns are 200 points apart and the two rows 350. The last cell has no level picture and keeps
// its full scale.
constexpr Place kGrid[] = {
    {.picture = "img_bg_1.jpg", .position = {165, 860}, .locked = false},
    {.picture = "img_bg_2.jpg", .position = {365, 860}},
    {.picture = "img_bg_3.jpg", .position = {565, 860}},
    {.picture = "img_bg_4.jpg", .position = {165, 510}},
    {.picture = "img_bg_5.jpg", .position = {365, 510}},
    {.picture = "blank.png", .position = {565, 510}, .scale = 1},
};

} // namespace

ScenePtr SelectScene::create() {
    loadSheet();
    auto scene = makeScene<SelectBackgroundLayer>();
    addLayer<SelectButtonLayer>(*scene);
    return scene;
}

bool SelectBackgroundLayer::init() {
    addGround(*this, "selectSceneBackground.jpg");
    for (const Place& place : kGrid) {
        addChild(Sprite::fromFrame(place.picture), place.position).setScale(place.scale);
        if (place.locked) {
            // Added after the picture at the same place, so that the lock lies over it.
            addChild(Sprite::fromFrame("locked.png"), place.position);
        }
    }
    addTitle(*this, "fonts/SIMLI.TTF", "选择关卡", windowAt(0.5f, 1) - Point{0, kTitleDrop}, kGold)
        .setAnchorPoint(kTitleAnchor);
    return true;
}

bool SelectButtonLayer::init() {
    addButton(*this, "selectStartButton.png", {windowCentre().x, kStartY}, startGameButtonCallback);
    return true;
}

void SelectButtonLayer::startGameButtonCallback() {
    fadeTo(GameScene::create());
}

} // namespace drova::plane
