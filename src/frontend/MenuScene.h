#pragma once

#include "engine/scene/Menu.h"
#include "frontend/ExitDialog.h"
#include "frontend/Screen.h"

namespace drova {

/// The home screen: the logo, a button for each mode, and the music and sound switches.
///
/// A choice slides everything off the screen first, and opens its screen when the logo has faded. Another
/// choice made meanwhile takes its place.
class MenuScene : public Screen {
public:
    static ScenePtr scene();

    MenuScene() : Screen("MenuScene") {}

    bool init() override;
    void onKeyReleased(Key key) override;

private:
    /// Opens a screen, once the menu has slid out.
    using Opener = void (*)();

    void addLogo();
    void addItems();
    void addHiddenItems(const Node& above);
    MenuItem& addItem(int tag, std::shared_ptr<MenuItem> item);
    MenuItem& addChoice(int tag, std::string_view stem, Opener opener);

    void menuTouchCallback(Opener opener);
    void slideItemsOut();

    void menuMusicCallback();
    void menuSoundCallback();
    void menuMoreGamesCallback();

    Node* logo_ = nullptr;
    Menu* mainMenu_ = nullptr;
    MenuItem* musicItem_ = nullptr;
    MenuItem* soundItem_ = nullptr;
    ExitDialog* exitDialog_ = nullptr;
};

} // namespace drova
