/*
 * Builds a start screen in a single pass from init(), placing each piece by fractions of the
 * window. The two buttons only forward to static callbacks, so the screen keeps no state of its
 * own. The pictures are added last and without a depth; the controls carry an explicit one so that
 * they are not covered.
 */
#include "sidegames/plant/HelloWorld.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "sidegames/Basics.h"

namespace drova::plant {

namespace {
constexpr int kControlDepth = 1;
constexpr float kTitleFontSize = 24;
/// The play button is drawn for a window of this size, and stretched with the real one.
constexpr Size kPlayButtonWindow{600, 400};
} // namespace

bool HelloWorld::init() {
    addCloseButton();
    Label& title = addChild(Label::withTrueType("Arial", kTitleFontSize, "Hello World"), kControlDepth);
    title.setPosition(windowAt(0.5f, 1) - Point{0, title.getContentSize().height});
    addPlayButton();
    addPictures();
    setKeysEnabled(true);
    return true;
}

void HelloWorld::addCloseButton() {
    auto close =
        MenuItem::fromFiles("CloseNormal.png", "CloseSelected.png", [](MenuItem&) { menuCloseCallback(); });
    // The size has to be read here, because the item is moved away in the next statement. An item
    // 40 by 40 is placed 20 in from the corner both ways.
    const Size size = close->getContentSize();
    addChild(Menu::create(), kControlDepth)
        .addChild(std::move(close), windowAt(1, 0) + Point{-size.width / 2, size.height / 2});
}

void HelloWorld::addPlayButton() {
    auto play = MenuItem::fromFiles("playgameNormal.png", "playgameClose.png",
                                    [](MenuItem&) { menuPlayGameCallback(); });
    stretchToWindow(*play, kPlayButtonWindow);
    addChild(Menu::create(), kControlDepth).addChild(std::move(play), windowAt(0.5f, 0.25f));
}

void HelloWorld::addPictures() {
    const Size ground = addChild(Sprite::fromFile("HelloWorld.png"), windowCentre()).getContentSize();
    // The first picture keeps its own size, which then serves as the reference window for
    // stretching the second.
    stretchToWindow(addChild(Sprite::fromFile("ScenceStart.png"), windowCentre()), ground);
}

void HelloWorld::menuCloseCallback() {
    director().end();
}

} // namespace drova::plant
