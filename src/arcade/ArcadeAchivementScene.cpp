/*
 * Shows the stored Arcade records as pages of rows, with rank, level and score side by side. init
 * loads the pictures, sets up ground and buttons and then builds the pages, where a record's index
 * alone decides its page and its height. The play button and the way back both log the page and go
 * through leaveScene, which is given what to open next.
 */
#include "arcade/ArcadeAchivementScene.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "frontend/LoadingScene.h"
#include "frontend/Screens.h"
#include "services/ArcadeAchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GameConfig.h"
#include "services/Layout.h"

namespace drova {
namespace {

constexpr int kButtonInset = 70;
constexpr int kButtonY = 228;

constexpr int kRowsOnPage = 10;
constexpr int kUsualPageCount = 2;
constexpr int kFirstRowDrop = 288;
constexpr int kRowHeight = 60;
constexpr int kRankX = 150;
constexpr int kLevelX = 280;
constexpr int kScoreX = 470;

constexpr std::array kMedals{"top_one.png", "top_two.png", "top_three.png"};

std::shared_ptr<Label> makeCell(const std::string& text) {
    return Label::withBitmapFont(AssetsHelper::FONT_COMB, text);
}

} // namespace

ScenePtr ArcadeAchivementScene::scene() {
    return makeScene<ArcadeAchivementScene>();
}

bool ArcadeAchivementScene::init() {
    logDebug("ArcadeAchivementScene init");
    // Comes first, as the sprites below are looked up by frame name.
    AssetsHelper::loadArcadeAchivementScene();
    slideIn({"menu_bg.png", "black.png", "arcade_achivement_bg.png"});
    contentLayer().addChild(Sprite::fromFrame("scoring.png"), at(Layout::TOTAL_STAR_X, Layout::TOTAL_STAR_Y),
                            1);
    addBackButton(at(kButtonInset, kButtonY));
    addButton(contentLayer(), "play", at(Layout::WIDTH - kButtonInset, kButtonY),
              [this] { menuNextCallback(); });
    initRightLabel();
    return true;
}

void ArcadeAchivementScene::initRightLabel() {
    const auto records = ArcadeAchivementManager::sharedArcadeAchivementManager().getRecords();
    const int count = static_cast<int>(records.size());
    addPages({
        .count = std::max(count - 1, 0) / kRowsOnPage + 1,
        .pitch = Layout::WIDTH,
        .dotY = Layout::PAGE_DOT_Y,
        .dotCount = count / kRowsOnPage,
        .dotRoom = kUsualPageCount,
        .depth = 2,
    });
    for (int index = 0; index < count; ++index) {
        addRow(index, records[index]);
    }
}

void ArcadeAchivementScene::addRow(int index, const ArcadeRecord& record) {
    // Rows count down from the top and start again on each page: index 12 is row 2 of page 1, at
    // HEIGHT - 288 - 120.
    const int y = Layout::HEIGHT - kFirstRowDrop - kRowHeight * (index % kRowsOnPage);
    const auto cell = [&](int x) { return onPage(index / kRowsOnPage, at(x, y)); };

    auto& rank = pageLayer().addChild(makeCell(std::to_string(index + 1)), cell(kRankX), 2);
    // The first three ranks show a medal in place of the number. The label is still made, but
    // hidden.
    if (index < std::ssize(kMedals)) {
        rank.setVisible(false);
        pageLayer().addChild(Sprite::fromFrame(kMedals[index]), cell(kRankX));
    }
    pageLayer().addChild(makeCell("Level-" + std::to_string(record.level)), cell(kLevelX));
    pageLayer().addChild(makeCell(std::to_string(record.score)), cell(kScoreX));
}

void ArcadeAchivementScene::onTouchEnded(const Touch& touch) {
    // Logged before and after the base class handles the touch, since that may turn the page.
    logDebug("index1:%d, underPage1:%d", currentPage(), lastPage());
    PagedScreen::onTouchEnded(touch);
    logDebug("index2:%d, underPage2:%d", currentPage(), lastPage());
}

void ArcadeAchivementScene::menuNextCallback() {
    // A second tap while the screen is going away is dropped before it makes a sound or asks to
    // leave again.
    if (isLeaving()) {
        return;
    }
    AudioManager::playButton();
    logPageLeft();
    leaveScene([] {
        // The mode is stored before the loading scene is asked for, so it is in place when the
        // Arcade screen gets built.
        GameConfig::setCurrentGameMode(GAME_MODE_ARCADE);
        LoadingScene::fadeTo(TARGET_SCENE_ARCADE);
    });
}

void ArcadeAchivementScene::goBack() {
    logPageLeft();
    leaveScene([] { Screens::show(ScreenId::Menu); });
}

void ArcadeAchivementScene::logPageLeft() const {
    if (currentPage() == 0) {
        logDebug("index=0");
    } else {
        logDebug("index:%d", currentPage());
    }
}

} // namespace drova
