#pragma once

#include "frontend/SelectionScreen.h"

namespace drova {

/// A mode's seasons, one to a page, and a last page that promises more.
///
/// A tap on an open season leads to its levels. A locked one wears a hint at what opens it, which pulses when
/// the season is tapped.
class SeasonScreen : public SelectionScreen {
protected:
    struct SeasonRow {
        int seasonCount;
        const char* pictureStem; ///< As in stem_01.png, for season 1.
        const char* hintStem;    ///< As in stem_en_01.png, for season 2.
        int hintGap;
        const char* closingFrame;
    };

    using SelectionScreen::SelectionScreen;

    void initSeasons(const SeasonRow& row);

    virtual int highestOpenSeason() const = 0;

    /// Adds to the row what the mode writes on a season's picture.
    virtual void labelSeason(int season, Point centre, bool isOpen) = 0;

    /// Builds the level screen of the current season.
    virtual ScenePtr levelScene() const = 0;

private:
    void lockSeason(const SeasonRow& row, const Sprite& picture);

    void onChosen(int season) override;
    void pulseHint(int season);
    void challegenTouchState() { isPulsing_ = false; }
    void goToLevelScene(int season);

    void goBack() override;
    int screensToSlideOut() const override { return currentPage() + 1; }

    bool isPulsing_ = false;
};

} // namespace drova
