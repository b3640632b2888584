/*
 * Brings the services up at launch and purges the shared managers at the end. Layout takes its
 * size from the director's window before the other services start.
 */
#include "app/GameModule.h"

#include "arcade/ArcadeSceneBridge.h"
#include "arcade/ArcadeSessionManager.h"
#include "classic/ClassicSceneBridge.h"
#include "engine/Engine.h"
#include "services/AchivementManager.h"
#include "services/ArcadeAchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GameUtils.h"
#include "services/Layout.h"
#include "services/PlatformUtils.h"

namespace drova {
namespace {

constexpr int kDebugLevel = 1;

void logSurroundings() {
    // A language other than these two leaves no line in the log.
    if (AssetsHelper::Language == Language::English) {
        logDebug("[GameModule] Language: English");
    } else if (AssetsHelper::Language == Language::Chinese) {
        logDebug("[GameModule] Language: Chinese");
    }
    logDebug("[GameModule] Debug level: %d", kDebugLevel);
    logDebug("[GameModule] View width,height: %d, %d", Layout::WIDTH, Layout::HEIGHT);
}

} // namespace

void GameModule::initLoad() {
    const Size window = director().getWinSize();
    Layout::init(window.width, window.height);
    PlatformUtils::init();
    AssetsHelper::init();
    // It prints values that belong to Layout and AssetsHelper, so it waits until both are
    // initialised; moved higher, it could report sizes and a language that are not set yet.
    logSurroundings();
    GameUtils::init();
    AudioManager::init();
}

void GameModule::end() {
    ArcadeSceneBridge::purge();
    ClassicSceneBridge::purge();
    ArcadeSessionManager::purgeArcadeSessionManager();
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    AudioManager::end();
}

} // namespace drova
