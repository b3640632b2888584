/*
 * Holds the pieces the plane shooter's screens are built from: the picture sheet, the explosion,
 * the fade between scenes, and the ground, titles and buttons. loadSheet has to run before a
 * screen is built, because the other helpers look up frames and the animation by name.
 */
#include "sidegames/plane/Screens.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace drova::plane {

namespace {
constexpr std::string_view kExplosion = "explosion";
constexpr int kExplosionFrames = 8;
// Eight frames at this pace last about 0.44 seconds, well within the one second GameScene waits
// before the result.
constexpr float kExplosionFrameSeconds = 1.0f / 18;
constexpr float kFadeSeconds = 2;
constexpr float kGroundScale = 2;
constexpr Point kShadowOffset{2, -2};
} // namespace

void loadSheet() {
    frameCache().addSheet("plane.plist");
    auto animation = std::make_shared<Animation>();
    animation->delay = kExplosionFrameSeconds;
    // The pictures are numbered from 1, so the last is explosion8.png.
    for (int frame = 1; frame <= kExplosionFrames; ++frame) {
        animation->frames.push_back(frameCache().get(formatText("explosion%d.png", frame)));
    }
    animationCache().add(kExplosion, std::move(animation));
}

ActionPtr explosion() {
    return animate(animationCache().get(kExplosion));
}

void fadeTo(ScenePtr scene) {
    director().replaceScene(std::move(scene), Transition::fade(kFadeSeconds));
}

void endOnBack(Key key) {
    if (key == Key::Back) {
        director().end();
    }
}

Sprite& addGround(Node& layer, std::string_view frameName) {
    Sprite& ground = layer.addChild(Sprite::fromFrame(frameName));
    // Anchored at the corner, the ground grows up and to the right when scaled.
    ground.setAnchorPoint({0, 0});
    ground.setScale(kGroundScale);
    return ground;
}

Label& addTitle(Node& layer, std::string_view font, std::string_view text, Point place, Color color) {
    Label& title = layer.addChild(Label::withTrueType(font, kHeadlineSize, text), place);
    title.enableShadow({0, 0, 0}, kShadowOffset);
    title.setColor(color);
    return title;
}

MenuItem& addButton(Node& layer, std::string_view frameName, Point place, std::function<void()> pressed) {
    // The same frame serves as both pictures, so a press does not change the look.
    auto button =
        MenuItem::fromFrames(frameName, frameName, [pressed = std::move(pressed)](MenuItem&) { pressed(); });
    return layer.addChild(Menu::create(), place).addChild(std::move(button));
}

} // namespace drova::plane
