/*
 * Lays out one page for each season and a closing page after them, and puts a lock and a hint on
 * seasons beyond highestOpenSeason(). A tap arrives in onChosen(), which opens the levels of an
 * open season or pulses the hint of a locked one. The hint is found again by its tag.
 */
#include "frontend/SeasonScreen.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "frontend/MenuScene.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"

namespace drova {
namespace {

/// A season's hint is tagged with this plus the season.
constexpr int kHintTags = 1000;

} // namespace

void SeasonScreen::initSeasons(const SeasonRow& row) {
    initSelection(row.seasonCount + 1, Layout::WORLD_PIC_WIDTH);
    const int highestOpen = highestOpenSeason();
    logDebug("maxUnlockSeason:%d", highestOpen);

    for (int season = 1; season <= row.seasonCount; ++season) {
        const Point centre = onPage(season - 1, screenCentre());
        auto& picture = pageLayer().addChild(
            Sprite::fromFrame(formatText("%s_%02d.png", row.pictureStem, season)), centre);
        // Locked seasons are offered too, so that a tap can pulse their hint. This comes before
        // lockSeason(), which reads the season back from the picture's tag.
        offer(picture, season);
        labelSeason(season, centre, season <= highestOpen);
        if (season > highestOpen) {
            lockSeason(row, picture);
        }
    }
    pageLayer().addChild(Sprite::fromFrame(row.closingFrame), onPage(lastPage(), screenCentre()));
}

void SeasonScreen::lockSeason(const SeasonRow& row, const Sprite& picture) {
    const int season = picture.getTag();
    pageLayer().addChild(Sprite::fromFrame("season_lock.png"), picture.getPosition(), 1);

    const char* language = AssetsHelper::isChinese() ? "cn" : "en";
    auto& hint = pageLayer().addChild(
        Sprite::fromFrame(formatText("%s_%s_%02d.png", row.hintStem, language, season - 1)), 2);
    hint.setTag(kHintTags + season);
    LayoutUtils::outCentreTop(picture, hint, row.hintGap, 0);
}

void SeasonScreen::onChosen(int season) {
    logDebug("pTarget:%d", season);
    if (season > highestOpenSeason()) {
        pulseHint(season);
    } else {
        goToLevelScene(season);
    }
}

void SeasonScreen::pulseHint(int season) {
    Node* hint = pageLayer().getChildByTag(kHintTags + season);
    // Taps during a pulse are dropped, so that two pulses do not scale a hint together.
    if (hint && !isPulsing_) {
        isPulsing_ = true;
        hint->runAction(sequence(pulse(0.2f, 0.8f), call([this] { challegenTouchState(); })));
    }
}

void SeasonScreen::goToLevelScene(int season) {
    // Stored before levelScene() is called, because a level grid reads the current season while it
    // is being built.
    GameConfig::setCurrentSeason(season);
    leaveFor(levelScene());
}

void SeasonScreen::goBack() {
    leaveFor(MenuScene::scene());
}

} // namespace drova
