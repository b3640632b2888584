#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "frontend/PagedScreen.h"

namespace drova {

/// What the season and level screens of both modes look like: a tally on top, pages, and a back button.
class SelectionScreen : public PagedScreen {
protected:
    using PagedScreen::PagedScreen;

    /// Slides the screen in with empty pages. Its sheets must be registered.
    void initSelection(int pageCount, int pagePitch);

    /// Heads the screen with a tally such as "37/100".
    Label& addTotal(int reached, int possible);

    /// The same, with a star after it.
    void addStarTotal(int stars, int possible);

    static std::shared_ptr<Label> makeTally(int reached, int possible);

    /// Puts a picture on offer: a tap on it chooses the number.
    void offer(Sprite& picture, int number);
    virtual void onChosen(int number) = 0;

private:
    bool onTap(Point inRow) override;

    std::vector<const Sprite*> choices_; ///< Each is tagged with its number.
};

} // namespace drova
