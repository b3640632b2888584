#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace drova {

class GameLayer;

/// Fades a word out while it pulses and rises, and then removes it.
void floatWordAway(Node& word, float fadeSeconds, float riseSeconds);

/// The words and numbers that float over the field. Some carry their points with them: those are credited
/// only when the label has arrived at the score, or has faded.
class ScoreLabels {
public:
    /// Keeps a combo label clear of the link label of the same clear.
    static constexpr Point kComboLabelShift{0, -50};

    explicit ScoreLabels(GameLayer& field) : field_(field) {}

    /// The points fly to the score, and are credited there.
    void showScore(int points, Point from, Point scorePlace);

    /// A link or combo that has been credited already.
    void showBonus(const std::string& font, float scale, const std::string& text, Point position);

    void showPraiseWord(std::shared_ptr<Sprite> word, Point position, int z);

    /// Praises a beam, and credits the balls that it burnt at once.
    void showLaserScore(std::shared_ptr<Sprite> word, Point position, int balls);

    /// Pays for the free stretch of each track, label by label, and then reports the win.
    void showRestScore();

    /// Credits now, and never again, what is still on its way.
    void creditFlyingScores();

private:
    Label& addOwedLabel(const std::string& font, int points, Point position);
    void credit(Label& label);
    void newShowWord(Label& label, Point scorePlace);
    void showWord(Label& label);
    void showScoreDelay(int points, Point position, float wait);
    void showWordDelay(Label& label, float wait);
    void spriteVisible(Label& label);
    void log(const char* line) const;

    GameLayer& field_;
    std::vector<Label*> owed_;
};

} // namespace drova
