#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"

namespace drova {

/// A HUD: the strip along the bottom of a play field.
class FrameLayer : public Layer {
protected:
    static constexpr int kContentDepth = 25;

    void addBottomPanel(std::string_view frameName);
    Label& addLabel(const char* font, std::string_view text, Point position, float scale);

    /// A label that begins at the position, so that it can grow to the right.
    Label& addLeftLabel(const char* font, std::string_view text, Point position, float scale);

    /// What is left of a limit; never below 0.
    static int remaining(int limit, int used) { return used < limit ? limit - used : 0; }
};

/// A HUD with the level's name, a score that counts up, and a bar that fills towards the target score.
class ScoreFrameLayer : public FrameLayer {
public:
    void updateFrameLayer(int score, int targetScore);
    void updateTimeBar();
    void updateLbScore(int score);

    /// Shows the total at once; the bar stays as it is.
    void updateEndingScore(int total);

    void updateLevelName(std::string_view name) { levelNameLabel_->setString(name); }
    float getTimeBarPercentage() const { return levelBar_->getPercentage(); }
    const Label* getLbScore() const { return scoreLabel_; }

protected:
    /// A target of 0 is met from the start.
    static float percentOf(int score, int targetScore);
    static Point levelNamePlace();

    /// The panel and the bar; a mode adds the two labels in its own font.
    void addLevelBar(float percent);

    ProgressTimer* levelBar_ = nullptr;
    Label* scoreLabel_ = nullptr;
    Label* levelNameLabel_ = nullptr;

private:
    int score_ = 0;
    int targetScore_ = 0;
};

/// The middle of one of the three icons over the level bar, counted from 0: Puzzle's stars, Arcade's lives.
Point hudIconPlace(int icon);

/// Has a label count from the number it shows to another.
void countUp(Label& label, int to);

} // namespace drova
