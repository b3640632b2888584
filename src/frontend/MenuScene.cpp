/*
 * Builds the home screen and turns taps into screen changes. Buttons made by addChoice() share one
 * path: menuTouchCallback() slides the items out, fades the logo and then calls the button's
 * opener, so the logo's action sequence carries the pending choice. The switches and the
 * more-games button are made by addItem() and act at once, without leaving. The member pointers
 * refer to nodes owned by the scene tree and are set during init(), before keys are enabled.
 */
#include "frontend/MenuScene.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "frontend/Buttons.h"
#include "frontend/LoadingScene.h"
#include "frontend/Screens.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/Config.h"
#include "services/GameCenterUtils.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"

namespace drova {
namespace {

enum Tag {
    // The tags count up from here, and slideItemsOut() uses them to find the buttons again.
    kContinue = 1001,
    kPuzzle,
    kClassic,
    kArcade,
    kStatistics,
    kSound,
    kMusic,
    kMoreGames,
    kHelp,
    kLogo,
    kEggGames,
    kPlaneShooter,
    kTankBattle,
};

constexpr int kItemDepth = 10;
constexpr int kDialogDepth = 19;
constexpr int kItemGap = 15;
constexpr int kHelpOverlap = 10;
constexpr float kSlideSeconds = 0.5f;

/// Drops the node on to its place, where it bounces to rest.
void goToScreen(Node& node, Point place) {
    // Each height is measured from the final place, not from the swing before: 50 below, 40 above,
    // 30 below and so on. The last one is 0, so the node ends exactly on its place, after 1.25 s
    // in all.
    const auto swing = [place](float seconds, float height) {
        return moveTo(seconds, place + at(0, height));
    };
    node.runAction(sequence(swing(0.4f, -50), swing(0.2f, 40), swing(0.15f, -30), swing(0.15f, 40),
                            swing(0.15f, -20), swing(0.1f, 20), swing(0.1f, 0)));
}

Point aboveTheScreen(const Node& logo) {
    // Half the logo's height over the top edge puts it just out of sight. It is both where the
    // logo starts and where it leaves to.
    return at(Layout::MENU_LOGO_X, Layout::HEIGHT + logo.getContentSize().height / 2);
}

void slideTo(Node& node, Point place) {
    // Ends a movement still under way, such as the logo's bounce, which would otherwise pull the
    // node to another place.
    node.stopAllActions();
    node.runAction(moveTo(kSlideSeconds, place));
}

void menuContinueCallback() {
    // Reads the stored mode and does not change it; a mode without a case leaves the menu as it
    // is.
    switch (GameConfig::getGameMode()) {
        case GAME_MODE_PUZZLE: LoadingScene::fadeTo(TARGET_SCENE_PUZZLE); break;
        case GAME_MODE_CLASSIC: LoadingScene::fadeTo(TARGET_SCENE_CLASSIC); break;
        case GAME_MODE_ARCADE: LoadingScene::fadeTo(TARGET_SCENE_ARCADE); break;
    }
}

void menuPuzzleCallback() {
    GameConfig::setCurrentGameMode(GAME_MODE_PUZZLE);
    Screens::show(ScreenId::PuzzleSeasons);
}

void menuClassicCallback() {
    GameConfig::setCurrentGameMode(GAME_MODE_CLASSIC);
    Screens::show(ScreenId::ClassicSeasons);
}

void menuArcadeCallback() {
    // With no session to resume, the player goes to the records first; with one, straight to the
    // game through the loading screen.
    if (GameConfig::getArcadeSession().empty()) {
        GameConfig::setCurrentGameMode(GAME_MODE_ARCADE);
        Screens::show(ScreenId::ArcadeRecords);
    } else {
        LoadingScene::fadeTo(TARGET_SCENE_ARCADE);
    }
}

void menuAchivementCallback() {
    Screens::show(ScreenId::Statistics);
}

void menuHelpGameCallback() {
    Screens::show(ScreenId::Help);
}

void menuReggGamesCallback() {
    Screens::show(ScreenId::Egg);
}

void menuRflyGamesCallback() {
    Screens::show(ScreenId::Plane);
}

void menuRtankGamesCallback() {
    Screens::show(ScreenId::Tank);
}

} // namespace

ScenePtr MenuScene::scene() {
    return makeScene<MenuScene>();
}

bool MenuScene::init() {
    logDebug("MenuScene init");
    // Comes before the sprites below, which look their frames up by name.
    AssetsHelper::loadMenuScene();
    AudioManager::stopMusic();
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    addChild(Sprite::fromFrame("menu_bg.png"), screenCentre());
    addChild(Sprite::fromFrame("border.png"), screenCentre());
    addLogo();
    addItems();
    exitDialog_ = &addChild(std::make_shared<ExitDialog>(), kDialogDepth);
    // Comes after the dialog is made, because onKeyReleased() uses it.
    setKeysEnabled(true);
    return true;
}

void MenuScene::addLogo() {
    logo_ = &addChild(Sprite::fromFrame("logo.png"), kItemDepth);
    logo_->setTag(kLogo);
    logo_->setPosition(aboveTheScreen(*logo_));
    // Starts transparent, so that the fade-in runs alongside the drop started below.
    logo_->setOpacity(0);
    logo_->runAction(fadeIn(kSlideSeconds));
    goToScreen(*logo_, at(Layout::MENU_LOGO_X, Layout::MENU_LOGO_Y));
}

void MenuScene::addItems() {
    mainMenu_ = &addChild(Menu::create(), kItemDepth);

    auto& resume = addChoice(kContinue, "continue", menuContinueCallback);
    auto& puzzle = addChoice(kPuzzle, "puzzle", menuPuzzleCallback);
    auto& classic = addChoice(kClassic, "classic", menuClassicCallback);
    auto& arcade = addChoice(kArcade, "arcade", menuArcadeCallback);
    auto& statistics = addChoice(kStatistics, "achievement", menuAchivementCallback);
    // The column hangs from this button: each of the others is placed under the one before it, so
    // the order of these calls matters, and moving this one moves them all.
    resume.setPosition(at(Layout::MENU_BUTTON_TOP_X, Layout::MENU_BUTTON_TOP_Y));
    LayoutUtils::outCentreBottom(resume, puzzle, kItemGap, 0);
    LayoutUtils::outCentreBottom(puzzle, classic, kItemGap, 0);
    LayoutUtils::outCentreBottom(classic, arcade, kItemGap, 0);
    LayoutUtils::outCentreBottom(arcade, statistics, kItemGap, 0);

    soundItem_ = &addItem(kSound, makeSwitch("sound", Config::isSoundOn(), [this] { menuSoundCallback(); }));
    musicItem_ = &addItem(kMusic, makeSwitch("music", Config::isMusicOn(), [this] { menuMusicCallback(); }));
    soundItem_->setPosition(at(Layout::MENU_SOUND_X, Layout::MENU_SOUND_Y));
    musicItem_->setPosition(at(Layout::MENU_RANK_X, Layout::MENU_RANK_Y));

    // The negative gap lets the help button overlap the classic one by 10.
    LayoutUtils::outCentreRight(classic, addChoice(kHelp, "help", menuHelpGameCallback), -kHelpOverlap, 0);
    addHiddenItems(statistics);
}

void MenuScene::addHiddenItems(const Node& above) {
    auto& moreGames = addItem(kMoreGames, makeButton("moregame", [this] { menuMoreGamesCallback(); }));
    auto& egg = addChoice(kEggGames, "moregame", menuReggGamesCallback);
    auto& plane = addChoice(kPlaneShooter, "moregame", menuRflyGamesCallback);
    auto& tank = addChoice(kTankBattle, "moregame", menuRtankGamesCallback);
    LayoutUtils::outCentreBottom(above, moreGames, 0, 0);
    LayoutUtils::outCentreBottom(above, egg, 0, 0);
    LayoutUtils::outCentreBottom(egg, plane, 0, 0);
    LayoutUtils::outCentreBottom(plane, tank, 0, 0);
    // Hidden, but still children of the menu. slideItemsOut() looks kMoreGames up by tag and uses
    // the result directly, so that item has to exist.
    for (MenuItem* item : {&moreGames, &egg, &plane, &tank}) {
        item->setVisible(false);
    }
}

MenuItem& MenuScene::addItem(int tag, std::shared_ptr<MenuItem> item) {
    item->setTag(tag);
    return mainMenu_->addChild(std::move(item));
}

MenuItem& MenuScene::addChoice(int tag, std::string_view stem, Opener opener) {
    // The opener is wrapped instead of being the button's own callback, so that the dialog check
    // and the slide come before it.
    return addItem(tag, makeButton(stem, [this, opener] { menuTouchCallback(opener); }));
}

void MenuScene::onKeyReleased(Key key) {
    if (key == Key::Back) {
        exitDialog_->toggle();
    }
}

void MenuScene::menuTouchCallback(Opener opener) {
    // The menu stays in place beneath the dialog, so a tap that still reaches a button is dropped
    // here.
    if (exitDialog_->isOpen()) {
        return;
    }
    AudioManager::playButton();
    slideItemsOut();
    // slideTo() stops the logo's actions, including the pending opener of an earlier choice. It
    // must therefore come before the new sequence is started, which it would otherwise cancel too.
    slideTo(*logo_, aboveTheScreen(*logo_));
    // The fade lasts as long as the slides, so the opener is called when the items have reached
    // their places outside.
    logo_->runAction(sequence(fadeOut(kSlideSeconds), call(opener)));
}

void MenuScene::slideItemsOut() {
    const auto slideBeyond = [this](int tag, int edge) {
        Node& item = *mainMenu_->getChildByTag(tag);
        const float halfWidth = item.getContentSize().width / 2;
        // An edge of 0 means the left side, a positive one the right. An item 200 wide goes to x =
        // -100 for edge 0, and to 580 for an edge of 480, so in both cases it ends just outside.
        // Its height is kept.
        slideTo(item, at(edge > 0 ? edge + halfWidth : -halfWidth, item.getPosition().y));
    };
    for (int tag : {kPuzzle, kArcade}) {
        slideBeyond(tag, 0);
    }
    for (int tag : {kContinue, kClassic, kStatistics, kMoreGames}) {
        slideBeyond(tag, Layout::WIDTH);
    }
    // Travels further than the rest in the same time, and so moves faster.
    slideBeyond(kHelp, 2 * Layout::WIDTH);
    for (MenuItem* item : {musicItem_, soundItem_}) {
        // The two switches leave through the bottom edge.
        slideTo(*item, at(item->getPosition().x, -item->getContentSize().height / 2));
    }
}

void MenuScene::menuMusicCallback() {
    const bool isOn = !Config::isMusicOn();
    Config::setMusic(isOn);
    if (isOn) {
        AudioManager::playButton();
        AudioManager::playMenuMusic();
    } else {
        AudioManager::pauseMusic();
    }
    showSwitch(*musicItem_, "music", isOn);
}

void MenuScene::menuSoundCallback() {
    const bool isOn = !Config::isSoundOn();
    Config::setSound(isOn);
    // Only switching on is confirmed by a click; switching off stays silent.
    if (isOn) {
        AudioManager::playButton();
    }
    showSwitch(*soundItem_, "sound", isOn);
}

void MenuScene::menuMoreGamesCallback() {
    // This button does not pass through menuTouchCallback(), so it checks for the open dialog
    // itself.
    if (!exitDialog_->isOpen()) {
        AudioManager::playButton();
        GameCenterUtils::doMoreGames();
    }
}

} // namespace drova
