/*
 * Shows the title screen, whose single button fades over to a newly made runner.
 */
#include "sidegames/egg/MainMenuScene.h"

#include "engine/scene/Menu.h"
#include "sidegames/Basics.h"
#include "sidegames/egg/Look.h"
#include "sidegames/egg/flappyScene.h"

namespace drova::egg {

bool MainMenuScene::init() {
    addChild(Sprite::fromFile(kMenuGround), windowCentre());
    Sprite& title = addChild(Sprite::fromFile("Title.png"));
    // The title's centre lies one picture height below the top edge, which leaves half a height
    // free above it: a title 100 high spans 50 to 150 points down.
    title.setPosition(windowAt(0.5f, 1) - Point{0, title.getContentSize().height});

    auto play =
        MenuItem::fromFiles("Play Button.png", "Play Button Clicked.png", [](MenuItem&) { GoToGameScene(); });
    addChild(Menu::create()).addChild(std::move(play), windowCentre());
    return true;
}

void MainMenuScene::GoToGameScene() {
    director().replaceScene(flappyScene::createScene(), Transition::fade(kMenuFadeSeconds));
}

} // namespace drova::egg
