/*
 * Shows the player's totals as two columns of labels on one panel, names on the left and values on
 * the right. init makes the panel first, then hangs the host buttons and both columns on its
 * edges. The columns are built separately but laid out by the same addColumn, so a name and its
 * value meet on one row because they hold the same index.
 */
#include "frontend/AchivementScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "frontend/Screens.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GameCenterUtils.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "services/TextFactory.h"

namespace drova {
namespace {

constexpr int kPanelTag = 101;
constexpr int kLabelDepth = 5;
constexpr int kSecondsPerMinute = 60;

// The order is shared with the values in initRightLabel and with kRows. A new line needs an entry
// in all three, and Column must grow with them, since initLeftLabel writes one name for each key
// into it.
constexpr std::array kTextKeys{
    "clear_bubbles",   "shoot_bubbles",  "arcade_best_score", "arcade_best_level", "puzzle_all_score",
    "puzzle_all_star", "play_game_time", "best_comb_count",   "best_link_count",
};

/// How many rows each line stands above the first, which is in the middle of the panel.
constexpr std::array kRows{0, 1, 2, 3, 4, 5, -1, -2, -3};

} // namespace

ScenePtr AchivementScene::scene() {
    return makeScene<AchivementScene>();
}

bool AchivementScene::init() {
    AssetsHelper::loadAchivementScene();
    slideIn({"menu_bg.png"});
    // The panel must be there before the calls below, which place their buttons and labels against
    // it.
    panel_ = &contentLayer().addChild(Sprite::fromFrame("statistics_layer.png"), screenCentre());
    panel_->setTag(kPanelTag);
    addHostButtons();
    addBackButton(at(Layout::BACK_GRADE_X, Layout::BACK_GRADE_Y));
    initLeftLabel();
    initRightLabel();
    return true;
}

void AchivementScene::addHostButtons() {
    // Both callbacks are static functions, so the buttons hold no pointer to this scene.
    auto& menu = contentLayer().addChild(Menu::create(), 2);
    LayoutUtils::inLeftBottom(*panel_, menu.addChild(makeButton("leaderboard", menuLeaderboardCallback)),
                              Layout::ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP,
                              Layout::ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP);
    LayoutUtils::inRightBottom(*panel_, menu.addChild(makeButton("achievements", menuAchievementsCallback)),
                               Layout::ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP,
                               Layout::ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP);
}

void AchivementScene::initLeftLabel() {
    Column names;
    std::ranges::transform(kTextKeys, names.begin(),
                           [](const char* key) { return TextFactory::sharedInstance().get(key); });
    addColumn(names, LayoutUtils::inCentreLeft, Layout::ACHIVEMENT_LAYER_LEFT_GAP);
}

void AchivementScene::initRightLabel() {
    const auto& records = AchivementManager::sharedAchivementManager();
    // These follow the order of kTextKeys. The puzzle totals are asked of the records, the rest of
    // GameConfig.
    const Column values{
        formatText("%u", GameConfig::getClearBubbleCount()),
        formatText("%u", GameConfig::getShootBubbleCount()),
        formatText("%u", GameConfig::getArcadeBestScore()),
        formatText("%d", GameConfig::getArcadeBestLevel()),
        formatText("%u", records.getAllScore(GAME_MODE_PUZZLE)),
        formatText("%d", records.getAllStar(GAME_MODE_PUZZLE)),
        formatText("%dmin", GameConfig::getPlayGameTime() / kSecondsPerMinute),
        formatText("%d", GameConfig::getBestCombCount()),
        formatText("%d", GameConfig::getBestLinkCount()),
    };
    addColumn(values, LayoutUtils::inCentreRight, Layout::ACHIVEMENT_LAYER_RIGHT_GAP);
}

void AchivementScene::addColumn(const Column& texts, Placer place, int margin) {
    int rowHeight = 0;
    for (std::size_t line = 0; line < texts.size(); ++line) {
        Label& label = createWordLabel(texts[line]);
        if (line == 0) {
            rowHeight = static_cast<int>(label.getContentSize().height) + Layout::ACHIVEMENT_LAYER_ITEM_GAP;
        }
        place(*panel_, label, margin, Layout::ACHIVEMENT_LAYER_TOP_GAP + kRows[line] * rowHeight);
    }
}

Label& AchivementScene::createWordLabel(std::string_view text) {
    return contentLayer().addChild(Label::withBitmapFont(AssetsHelper::FONT_DEFAULT_SMALL, text),
                                   kLabelDepth);
}

void AchivementScene::menuLeaderboardCallback() {
    AudioManager::playButton();
    GameCenterUtils::openLeaderboard();
}

void AchivementScene::menuAchievementsCallback() {
    AudioManager::playButton();
    GameCenterUtils::openAchievement();
}

// The menu is opened by the callback given to leaveScene, not directly from here.
void AchivementScene::goBack() {
    leaveScene([] { Screens::show(ScreenId::Menu); });
}

} // namespace drova
