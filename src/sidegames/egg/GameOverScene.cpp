/*
 * Lays out a closing screen: a backdrop, a button to play again, a button to the title, and
 * between them two numbers, the score just made on the left and the best one in yellow on the
 * right. Building the screen also updates the stored best score, so init() may write to the store
 * as well as read it.
 */
#include "sidegames/egg/GameOverScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "sidegames/Basics.h"
#include "sidegames/egg/Look.h"
#include "sidegames/egg/MainMenuScene.h"

namespace drova::egg {

namespace {

constexpr std::string_view kHighScoreKey = "HIGHSCORE FLAPPY";
constexpr Color kYellow{255, 255, 0};
constexpr float kFontShareOfHeight = 0.1f;

/// Gives the best score, this one counted.
unsigned record(unsigned score) {
    auto best = static_cast<unsigned>(store().getInteger(kHighScoreKey));
    // An equal score leaves the stored value alone.
    if (score > best) {
        best = score;
        store().setInteger(kHighScoreKey, static_cast<int>(best));
    }
    store().flush();
    return best;
}

} // namespace

bool GameOverScene::init() {
    addChild(Sprite::fromFile(kMenuGround), windowCentre());
    Menu& menu = addChild(Menu::create());
    menu.addChild(MenuItem::fromFiles("Retry Button.png", "Retry Button Clicked.png",
                                      [](MenuItem&) { GoToGameScene(); }),
                  windowAt(0.5f, 0.75f));
    menu.addChild(MenuItem::fromFiles("Menu Button.png", "Menu Button Clicked.png",
                                      [](MenuItem&) { GoToMainMenuScene(); }),
                  windowAt(0.5f, 0.25f));
    addScore(score_, 0.25f);
    // record() counts the present score, so a new best shows the same number twice: 700 against a
    // stored 500 gives 700 on both sides.
    addScore(record(score_), 0.75f).setColor(kYellow);
    return true;
}

Node& GameOverScene::addScore(unsigned score, float across) {
    const float size = windowSize().height * kFontShareOfHeight;
    return addChild(Label::withTrueType(kFont, size, formatText("%i", static_cast<int>(score))),
                    windowAt(across, 0.5f));
}

void GameOverScene::GoToGameScene() {
    // Takes the title screen's route, so both ways into the runner share one fade.
    MainMenuScene::GoToGameScene();
}

void GameOverScene::GoToMainMenuScene() {
    director().replaceScene(MainMenuScene::createScene(), Transition::fade(kMenuFadeSeconds));
}

} // namespace drova::egg
