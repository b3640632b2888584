/*
 * Floats numbers and words over the field and pays the points that some of them carry. A label
 * that still owes points is listed in owed_ from its creation until credit pays it, either at the
 * end of its animation or early through creditFlyingScores. The amount is not stored apart: it is
 * read back from the label's text. Bonus and praise words owe nothing, and a laser score is paid
 * at once. showRestScore starts a timed row of owing labels and then reports back to the field.
 */
#include "playfield/scene/ScoreLabels.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "playfield/Depths.h"
#include "playfield/GameLayer.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/U.h"

namespace drova {

namespace {

constexpr int kPointsForLaserBall = 20;
constexpr int kPointsForRestLabel = 100;
constexpr float kRestLabelInterval = 0.1f;
constexpr float kFlightEasing = 2.5f;

// The text must keep exactly one character before the digits, because credit cuts off the first
// one to get the amount.
std::shared_ptr<Label> pointsLabel(const std::string& font, int points) {
    return Label::withBitmapFont(font, formatText("+%u", static_cast<unsigned>(points)));
}

void floatPraiseAway(Node& word) {
    word.runAction(sequence(fadeIn(0.4f), fadeOut(1.6f), removeSelf()));
    word.runAction(pulse(0.4f, 1.5f));
    word.runAction(moveBy(2, {0, 35}));
}

} // namespace

// The three actions run side by side, and the first decides the word's life: it is removed after
// 0.2 seconds plus fadeSeconds, even if the rise would last longer.
void floatWordAway(Node& word, float fadeSeconds, float riseSeconds) {
    word.runAction(sequence(fadeIn(0.2f), fadeOut(fadeSeconds), removeSelf()));
    word.runAction(pulse(0.2f, 0.8f));
    word.runAction(moveBy(riseSeconds, {0, 70}));
}

void ScoreLabels::log(const char* line) const {
    if (field_.rules().labels.isLogged) {
        logDebug("%s", line);
    }
}

Label& ScoreLabels::addOwedLabel(const std::string& font, int points, Point position) {
    return *owed_.emplace_back(&field_.addChild(pointsLabel(font, points), position, depth::kEffect));
}

// Takes the label off the list before paying, so that it is owed no longer. "+100" loses its sign
// and pays 100. The label is removed last, since its text is needed until then.
void ScoreLabels::credit(Label& label) {
    std::erase(owed_, &label);
    field_.addScore(U::leadingInt(label.getString().substr(1)));
    label.removeFromParent();
}

void ScoreLabels::creditFlyingScores() {
    // Each credit erases the front entry, which both ends the loop and would invalidate an
    // iterator over the list.
    while (!owed_.empty()) {
        credit(*owed_.front());
    }
}

void ScoreLabels::showScore(int points, Point from, Point scorePlace) {
    newShowWord(addOwedLabel(AssetsHelper::FONT_DEFAULT, points, from), scorePlace);
}

void ScoreLabels::newShowWord(Label& label, Point scorePlace) {
    log("newShowWord");
    // The speed is fixed, so a label twice as far away flies twice as long; the shrinking below
    // takes the same time.
    const float seconds = distance(label.getPosition(), scorePlace) / Layout::SCORE_VELOCITY;
    label.runAction(sequence(easeIn(moveTo(seconds, scorePlace), kFlightEasing),
                             call([this, &label] { credit(label); })));
    label.runAction(scaleTo(seconds, 0.8f));
}

void ScoreLabels::showBonus(const std::string& font, float scale, const std::string& text, Point position) {
    Label& label = field_.addChild(Label::withBitmapFont(font, text), position, depth::kBonusLabel);
    label.setScale(scale);
    showWord(label);
}

void ScoreLabels::showWord(Label& label) {
    log("showWord");
    floatWordAway(label, field_.rules().labels.bonusFadeSeconds, 2);
}

void ScoreLabels::showPraiseWord(std::shared_ptr<Sprite> word, Point position, int z) {
    log("showPraiseWord");
    floatPraiseAway(field_.addChild(std::move(word), position, z));
}

// The number is a child of the word, so it moves with it and goes when the word is removed. Three
// balls show "+60" and pay 60.
void ScoreLabels::showLaserScore(std::shared_ptr<Sprite> word, Point position, int balls) {
    log("showLaserScore");
    const int points = kPointsForLaserBall * balls;
    const Size size = word->getContentSize();
    word->addChild(pointsLabel(AssetsHelper::FONT_COMB, points), {size.width / 2, -size.height / 2},
                   field_.rules().labels.laserScoreDepth);
    floatPraiseAway(field_.addChild(std::move(word), position, depth::kEffect));
    field_.addScore(points);
}

// Every track starts its own wait at 0, so the tracks pay out side by side and the longest one
// sets the time of the report. A stretch from 10 to 50 with a spacing of 20 gives labels at 10, 30
// and 50, after 0, 0.1 and 0.2 seconds, and a wait of 0.3. An empty stretch adds nothing; if all
// are empty, the report comes at once. The spacing must be above 0 or the loop would not end.
void ScoreLabels::showRestScore() {
    const LabelRules& rules = field_.rules().labels;
    float longest = 0;
    for (const Track& track : field_.board().tracks()) {
        float wait = 0;
        for (int i = track.restStretch.first; i <= track.restStretch.last; i += rules.restScoreSpacing) {
            showScoreDelay(kPointsForRestLabel, track.point(i).position, wait);
            wait += kRestLabelInterval;
        }
        longest = std::max(longest, wait);
    }

    if (longest > 0) {
        field_.runAction(
            sequence(delay(longest + rules.restScoreWait), call([this] { field_.showRestScoreCallback(); })));
    } else {
        field_.showRestScoreCallback();
    }
}

// The label is owed while still hidden, so creditFlyingScores also pays for those that have not
// appeared yet.
void ScoreLabels::showScoreDelay(int points, Point position, float wait) {
    Label& label = addOwedLabel(AssetsHelper::FONT_SCORE, points, position);
    label.setVisible(false);
    showWordDelay(label, wait);
}

// Both sequences begin with the same delay, so the label appears as its fade begins. It is
// credited one second later, after 0.2 seconds of fading in and 0.8 of fading out.
void ScoreLabels::showWordDelay(Label& label, float wait) {
    log("showWordDelay");
    label.runAction(sequence(delay(wait), call([this, &label] { spriteVisible(label); }), pulse(0.4f, 1.5f)));
    label.runAction(
        sequence(delay(wait), fadeIn(0.2f), fadeOut(0.8f), call([this, &label] { credit(label); })));
}

void ScoreLabels::spriteVisible(Label& label) {
    label.setVisible(true);
    AudioManager::playBomb();
    field_.effects().showRestSpark(label.getPosition());
}

} // namespace drova
