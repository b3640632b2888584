/*
 * Finds runs of one colour, takes them out of the chain and keeps the counts that pay for them.
 * clearCheack collects the run, and clearBall bursts it, counts it, marks the gap for closing when
 * both sides match, and fires the run's skills last. A bomb among those skills calls clearBall
 * again from within, so the counts must be settled by then. beginShot resets what belongs to one
 * shot, while combo_ lives on from shot to shot until a check ends it.
 */
#include "playfield/shot/Matcher.h"

#include <algorithm>
#include <array>

#include "model/SpriteFactory.h"
#include "playfield/Depths.h"
#include "playfield/GameLayer.h"
#include "services/AudioManager.h"

namespace drova {

namespace {

constexpr int kShortestRun = 3;

/// The score formulas number a combo from its third clear.
constexpr int kUnnumberedCombos = 2;

constexpr std::array kLinkSounds{AudioManager::playComb1, AudioManager::playComb2, AudioManager::playComb3,
                                 AudioManager::playComb4};

// The sums lose their fraction at each ball: 10.6 and 10.6 add up to 20, which gives 10. The run
// must not be empty, as its size is the divisor.
Point middleOf(const Run& run) {
    int x = 0;
    int y = 0;
    for (const BallPtr& ball : run) {
        x = static_cast<int>(static_cast<float>(x) + ball->mx);
        y = static_cast<int>(static_cast<float>(y) + ball->my);
    }
    return at(x / std::ssize(run), y / std::ssize(run));
}

} // namespace

void Matcher::beginShot() {
    shotCleared_ = false;
    shotClearedCount_ = 0;
    link_ = 0;
}

// With index 4 in a run from 3 to 6 the balls are collected as 4, 5, 6, 3 and start ends at 3.
int Matcher::clearCheack(Track& track, int index, bool clear) {
    const Ball& tested = track.ball(index);
    Run run;
    for (int i = index; i < track.count() && track.ball(i).type == tested.type; ++i) {
        run.push_back(track.balls[i]);
    }
    int start = index;
    while (start > 0 && track.ball(start - 1).type == tested.type) {
        run.push_back(track.balls[--start]);
    }
    if (start == 0 && index > 0 && field_.rules().match.rearBallEndsLink) {
        endLink();
    }

    if (clear && std::ssize(run) >= kShortestRun) {
        clearBall(track, start, run);
        shotCleared_ = true;
    } else {
        // Also reached when clear is false, so a mere count can end the combo, unless this shot
        // has already cleared a run or a laser is in flight.
        praise(tested.getPosition());
        if (!shotCleared_ && !laserHit_) {
            endCombo();
        }
    }
    return static_cast<int>(run.size());
}

void Matcher::clearBall(Track& track, int start, const Run& run) {
    // Read before the burst, after which start names the first ball ahead of the gap.
    const Point where = track.ball(start).getPosition();
    const int count = static_cast<int>(run.size());
    burstRun(track, track.ball(start).type, run);

    if (!field_.skills().isBombSkill()) {
        countLink(where);
    }
    countCombo(where);
    shotClearedCount_ += count;
    field_.getStatisticsData().clearBubbleCount += count;

    // If 2 to 4 were cleared, old ball 5 is now ball 2 and is compared with ball 1. Equal colours
    // pull the gap shut, and praise is left for later.
    if (start >= 1 && start < track.count() && track.ball(start - 1).type == track.ball(start).type) {
        track.addToBallAttracted(track.balls[start]);
    } else if (!field_.skills().isLaserShowing()) {
        praise(where);
    }
    playClearSound(run);
    field_.skills().fire(track, start, run);
}

void Matcher::burstRun(Track& track, BubbleTypes colour, const Run& run) {
    const int count = static_cast<int>(run.size());
    field_.showScore(field_.rules().match.countJumpScore(count), run[count / 2]->getPosition());
    for (const BallPtr& ball : run) {
        removeJumpBubble(track, *ball);
    }
    track.freeFrom(run.back()->pathIndex);
    field_.effects().showRing(colour, middleOf(run));
}

void Matcher::removeJumpBubble(Track& track, Ball& ball) {
    if (field_.rules().match.burstsOnTop) {
        ball.setZOrder(depth::kBurst);
    }
    field_.onBallCleared(ball);
    field_.effects().burst(ball);
    track.remove(ball);
}

void Matcher::countLink(Point where) {
    if (link_ >= 1) {
        // A shot's first clear has no link sound. The second plays the first sound, and from the
        // fifth on the last one repeats.
        kLinkSounds[std::min<std::size_t>(link_, kLinkSounds.size()) - 1]();
        field_.rewardLink(link_, where);
    }
    StatisticsData& statistics = field_.getStatisticsData();
    statistics.setBestLinkCount(++link_);
    ++statistics.linkCount;
}

void Matcher::countCombo(Point where) {
    const MatchRules& rules = field_.rules().match;
    // With firstPaidCombo at 3, the third clear in a row is step 1 and the formula also receives
    // 1.
    const int step = ++combo_ - rules.firstPaidCombo + 1;
    if (step < 1) {
        return;
    }
    StatisticsData& statistics = field_.getStatisticsData();
    statistics.setBestCombCount(step);
    ++statistics.combCount;
    field_.rewardCombo(step, rules.countCombScore(combo_ - kUnnumberedCombos), where);
}

void Matcher::playClearSound(const Run& run) {
    // A bomb's blast brings its own sound, and from the second link countLink has already played
    // one.
    if (Skills::hasBombBall(run) || link_ > 1) {
        return;
    }
    if (field_.skills().isBombSkill()) {
        AudioManager::playBomb();
    } else {
        AudioManager::playComb0();
    }
}

void Matcher::praise(Point where) {
    if (!field_.rules().match.praisesClears) {
        return;
    }
    if (auto word = SpriteFactory::productPraiseWord(shotClearedCount_)) {
        field_.labels().showPraiseWord(std::move(word), where, depth::kPraise);
    }
}

} // namespace drova
