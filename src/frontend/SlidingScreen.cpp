/*
 * Runs the entry and exit of a two-layer screen. slideIn must come first: it creates the layers
 * that the buttons are added to and that leaveScene moves. The back button and the BACK key both
 * end in menuBackCallback, which lets goBack start a way out unless one is already under way.
 */
#include "frontend/SlidingScreen.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "services/AudioManager.h"
#include "services/Layout.h"

namespace drova {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kHalfDepth = 5;

} // namespace

void SlidingScreen::slideIn(std::initializer_list<std::string_view> backdrop) {
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    for (std::string_view frame : backdrop) {
        addChild(Sprite::fromFrame(frame), screenCentre());
    }
    // Each half starts one width off its side and comes to rest at the origin.
    contentLayer_ = &addChild(Layer::create(), at(Layout::WIDTH, 0), kHalfDepth);
    controlLayer_ = &addChild(Layer::create(), at(-Layout::WIDTH, 0), kHalfDepth);
    contentLayer_->runAction(moveTo(kSlideSeconds, {}));
    controlLayer_->runAction(moveTo(kSlideSeconds, {}));

    setTouchMode(TouchMode::Swallow);
    setKeysEnabled(true);
}

MenuItem& SlidingScreen::addButton(Layer& half, std::string_view stem, Point place, ButtonHandler handler) {
    return half.addChild(Menu::create(), 1).addChild(makeButton(stem, std::move(handler)), place);
}

MenuItem& SlidingScreen::addBackButton(Point place, std::string_view stem) {
    return addButton(controlLayer(), stem, place, [this] { menuBackCallback(); });
}

void SlidingScreen::onKeyReleased(Key key) {
    if (key == Key::Back) {
        menuBackCallback();
    }
}

void SlidingScreen::menuBackCallback() {
    // The flag is set by leaveScene or markLeaving, not here, so a goBack that reaches neither can
    // run again.
    if (!isLeaving_) {
        AudioManager::playButton();
        goBack();
    }
}

void SlidingScreen::leaveScene(std::function<void()> leaveSceneCallback) {
    markLeaving();
    // The halves may still be sliding in.
    contentLayer_->stopAllActions();
    controlLayer_->stopAllActions();
    // An answer of 3 from screensToSlideOut sends the content three widths right in the same half
    // second.
    contentLayer_->runAction(moveTo(kSlideSeconds, at(Layout::WIDTH * screensToSlideOut(), 0)));
    // The callback hangs on one half only, so it runs once; both slides last equally long.
    controlLayer_->runAction(
        sequence(moveTo(kSlideSeconds, at(-Layout::WIDTH, 0)), call(std::move(leaveSceneCallback))));
}

void SlidingScreen::leaveFor(ScenePtr nextScene) {
    // The lambda holds the built scene during the slide, and is mutable so that it can move it
    // out.
    leaveScene([next = std::move(nextScene)]() mutable { director().replaceScene(std::move(next)); });
}

} // namespace drova
