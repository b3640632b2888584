#pragma once

#include "frontend/SlidingScreen.h"

namespace drova {

/// A sliding screen whose content is a row of pages, with a dot for each.
///
/// The row follows the finger. A long stroke turns one page, a very short one is a tap, and the row then
/// snaps to the page shown.
class PagedScreen : public SlidingScreen {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

protected:
    struct Pages {
        int count;
        int pitch; ///< From one page to the next.
        int dotY;
        int dotCount = count;
        int dotRoom = count; ///< The row of dots is centred as if it had this many.
        int depth = 5;
    };

    using SlidingScreen::SlidingScreen;

    void addPages(const Pages& pages);

    Layer& pageLayer() const { return *pageLayer_; }
    int currentPage() const { return currentPage_; }
    int lastPage() const { return pages_.count - 1; }

    /// Where a point of the screen lies in the row while that page is shown.
    Point onPage(int page, Point place) const { return place + at(page * pages_.pitch, 0); }

    /// True when the tap hit something; the row then stays as it is.
    virtual bool onTap(Point /*inRow*/) { return false; }

private:
    void snapToPage();

    Pages pages_{};
    Layer* pageLayer_ = nullptr;
    Node* pageMarker_ = nullptr;
    Point touchStart_;
    int currentPage_ = 0;
};

} // namespace drova
