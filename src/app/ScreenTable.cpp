/*
 * Ties the ids of the screens to the functions that build their scenes, so that code which holds
 * an id can open a screen through Screens without including its class. It is filled at launch,
 * before the first scene is shown.
 */
#include "app/ScreenTable.h"

#include "app/GameModule.h"
#include "arcade/ArcadeAchivementScene.h"
#include "arcade/ArcadeScene.h"
#include "classic/ClassicHelpScene.h"
#include "classic/ClassicLevelScene.h"
#include "classic/ClassicScene.h"
#include "classic/ClassicWorldSelectScene.h"
#include "frontend/AchivementScene.h"
#include "frontend/MenuScene.h"
#include "frontend/Screens.h"
#include "puzzle/LevelScene.h"
#include "puzzle/PuzzleScene.h"
#include "puzzle/WorldSelectScene.h"
#include "sidegames/egg/MainMenuScene.h"
#include "sidegames/egg/TollgateScene.h"
#include "sidegames/plane/GameScene.h"
#include "sidegames/plant/HelloWorld.h"
#include "sidegames/tank/ChoiceScene.h"

namespace drova {

void fillScreenTable() {
    // The function itself is passed, not its result, so filling the table builds no scene.
    Screens::add(ScreenId::Menu, MenuScene::scene);
    Screens::add(ScreenId::Statistics, AchivementScene::scene);
    Screens::add(ScreenId::Help, ClassicHelpScene::scene);

    Screens::add(ScreenId::ClassicSeasons, ClassicWorldSelectScene::scene);
    Screens::add(ScreenId::ClassicLevels, ClassicLevelScene::scene);
    Screens::add(ScreenId::Classic, ClassicScene::scene);

    Screens::add(ScreenId::PuzzleSeasons, WorldSelectScene::scene);
    Screens::add(ScreenId::PuzzleLevels, LevelScene::scene);
    Screens::add(ScreenId::Puzzle, PuzzleScene::scene);

    Screens::add(ScreenId::ArcadeRecords, ArcadeAchivementScene::scene);
    Screens::add(ScreenId::Arcade, ArcadeScene::scene);

    // The side games keep to their own namespaces and name their factories scene, createScene or
    // create; the table needs nothing from them but that function.
    Screens::add(ScreenId::Tank, tank::ChoiceScene::scene);
    Screens::add(ScreenId::Egg, egg::MainMenuScene::createScene);
    Screens::add(ScreenId::Dodge, egg::TollgateScene::createScene);
    Screens::add(ScreenId::Plane, plane::GameScene::create);
    Screens::add(ScreenId::Hello, plant::HelloWorld::scene);

    Screens::setShutDown(GameModule::end);
}

} // namespace drova
