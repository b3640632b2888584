/*
 * Turns touches into the movement of a row of pages. A drag shifts the page layer directly, the
 * end of the touch settles currentPage_, and snapToPage() then moves both the row and the white
 * marker to match it. addPages() must run before the first touch, since the handlers use the nodes
 * it creates.
 */
#include "frontend/PagedScreen.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "services/Layout.h"

namespace drova {
namespace {

constexpr float kSnapSeconds = 0.2f;
constexpr int kDotDepth = 5;

void snap(Node& node, Point place) {
    node.stopAllActions();
    node.runAction(moveTo(kSnapSeconds, place));
}

} // namespace

void PagedScreen::addPages(const Pages& pages) {
    pages_ = pages;
    pageLayer_ = &contentLayer().addChild(Layer::create(), pages.depth);

    // Centres the dots: with room for four and a gap of 20, the first stands 30 left of the
    // middle.
    const int firstDotX = Layout::HALF_WIDTH - (pages.dotRoom - 1) * Layout::PAGE_DOT_GAP / 2;
    auto& dotLayer = controlLayer().addChild(Layer::create(), at(firstDotX, 0), kDotDepth);
    pageMarker_ = &dotLayer.addChild(Sprite::fromFrame("page_dot_white.png"), at(0, pages.dotY), 1);
    for (int page = 0; page < pages.dotCount; ++page) {
        dotLayer.addChild(Sprite::fromFrame("page_dot_black.png"),
                          at(page * Layout::PAGE_DOT_GAP, pages.dotY));
    }
}

bool PagedScreen::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    return true;
}

void PagedScreen::onTouchMoved(const Touch& touch) {
    if (!isLeaving()) {
        pageLayer_->setPosition(pageLayer_->getPosition() + at(touch.delta().x, 0));
    }
}

void PagedScreen::onTouchEnded(const Touch& touch) {
    if (isLeaving()) {
        return;
    }
    const float stroke = distance(touchStart_, touch.location);
    if (stroke > Layout::WORLD_GESTURE_LENGTH) {
        // A finger moving left brings the next page. The clamp holds the row at its ends, so a
        // stroke to the right on page 0 just snaps back.
        const int turn = touch.location.x < touchStart_.x ? 1 : -1;
        currentPage_ = std::clamp(currentPage_ + turn, 0, lastPage());
    } else if (stroke <= Layout::WORLD_CLICK_MOVE_LENGTH && onTap(onPage(currentPage_, touch.location))) {
        return;
    }
    snapToPage();
}

void PagedScreen::onTouchCancelled() {
    snapToPage();
}

void PagedScreen::snapToPage() {
    // The row moves against the page number: page 2 with a pitch of 480 rests at x = -960.
    snap(*pageLayer_, at(-currentPage_ * pages_.pitch, 0));
    snap(*pageMarker_, at(currentPage_ * Layout::PAGE_DOT_GAP, pages_.dotY));
}

} // namespace drova
