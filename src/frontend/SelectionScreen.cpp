/*
 * Lays out the common frame of a pick-a-picture screen and turns a tap into the number of the
 * picture hit. A subclass calls initSelection first, because its slideIn makes the layer that the
 * tallies are added to. It then offers its pictures, which onTap searches before passing the
 * number to onChosen.
 */
#include "frontend/SelectionScreen.h"

#include "engine/core/Log.h"
#include "model/BallUtils.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/BTouchHelper.h"
#include "services/Layout.h"

namespace drova {

void SelectionScreen::initSelection(int pageCount, int pagePitch) {
    slideIn({"menu_bg.png", "black.png", "level_select_bg.png"});
    addPages({.count = pageCount, .pitch = pagePitch, .dotY = Layout::PAGE_DOT_Y});
    auto& back = addBackButton(at(Layout::BACK_LEVEL_X, Layout::BACK_LEVEL_Y));
    BallUtils::shake(back, Layout::SHAKE_MIN, Layout::SHAKE_MAX);
}

Label& SelectionScreen::addTotal(int reached, int possible) {
    return contentLayer().addChild(makeTally(reached, possible),
                                   at(Layout::TOTAL_STAR_X, Layout::TOTAL_STAR_Y), 1);
}

void SelectionScreen::addStarTotal(int stars, int possible) {
    const Label& total = addTotal(stars, possible);
    // Taking half the text's width keeps the star's gap the same when the numbers gain digits.
    const Point offset = at(total.getContentSize().width / 2 + Layout::TOTAL_STAR_GAP, 0);
    contentLayer().addChild(Sprite::fromFrame("star.png"), total.getPosition() + offset, 1);
}

std::shared_ptr<Label> SelectionScreen::makeTally(int reached, int possible) {
    return Label::withBitmapFont(AssetsHelper::FONT_DEFAULT, formatText("%d/%d", reached, possible));
}

void SelectionScreen::offer(Sprite& picture, int number) {
    picture.setTag(number);
    // Only the address is kept and nothing here drops it, so the picture must outlive the last
    // tap.
    choices_.push_back(&picture);
}

bool SelectionScreen::onTap(Point inRow) {
    // Where two pictures overlap, the one offered first wins.
    for (const Sprite* picture : choices_) {
        if (BTouchHelper::isTouch(*picture, inRow)) {
            AudioManager::playButton();
            onChosen(picture->getTag());
            return true;
        }
    }
    return false;
}

} // namespace drova
