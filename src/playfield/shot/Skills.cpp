/*
 * Carries out the skills of cleared balls and runs the laser beam. Matcher hands each cleared run
 * to fire, which starts the timed skills, blasts around a bomb through Matcher::clearBall, and
 * leaves a laser pending for the gun to pick up. Stop and slow end through a timer that calls
 * endOnTrack. The beam takes its own way: fireBeam burns what it crosses at once, without the
 * matcher, so it counts no link or combo.
 */
#include "playfield/shot/Skills.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "model/SpriteFactory.h"
#include "playfield/Depths.h"
#include "playfield/GameLayer.h"
#include "services/AudioManager.h"
#include "services/IntersectionUtil.h"

namespace drova {

namespace {

constexpr float kSkillSeconds = 6;
constexpr int kBackFrames = 200;
constexpr int kBombReachAhead = 50;
constexpr int kBombReachBehind = 100;
constexpr int kBeamFlickers = 3;

} // namespace

bool Skills::hasSkill(const Run& run, BubbleSkills skill) {
    return std::ranges::any_of(run, [&](const BallPtr& ball) { return ball->getSkill() == skill; });
}

void Skills::fire(Track& track, int start, const Run& run) {
    // Set before bombSkill, because the clear nested in it reads the flag to skip the link and
    // choose its sound. That clear's own call of fire then sets it anew.
    isBombSkill_ = hasBombBall(run);
    if (hasStopBall(run)) {
        stopSkill(track);
    }
    if (hasBackBall(run)) {
        isBackSkill_ = true;
        field_.gaps().startBackMotion(track, kBackFrames, 0);
    }
    if (hasBombBall(run)) {
        bombSkill(track, start);
    }
    if (hasSlowlyBall(run)) {
        slowSkill(track);
    }
    isLaserPending_ |= hasLaserBall(run);
    field_.fireOwnSkills(run);
    isColorSkill_ |= hasColorBall(run);
}

void Skills::stopSkill(Track& track) {
    if (field_.isWin()) {
        return;
    }
    isStopSkill_ = true;
    field_.roller().stopVeskRollDriver(track);
    // The track's number is part of the key, so each track has a timer of its own.
    field_.scheduleOnce({"restoreSpeed", track.number()}, kSkillSeconds,
                        [this, &track](float) { endOnTrack(track.number(), isStopSkill_); });
    track.stopAllBallActions();
}

void Skills::slowSkill(Track& track) {
    if (field_.isWin()) {
        return;
    }
    AudioManager::playPropStop();
    isSlowSkill_ = true;
    field_.roller().restartDriver(track, ChainRoller::intervalOf(2 * track.speed));
    field_.scheduleOnce({"recoverSpeed", track.number()}, kSkillSeconds,
                        [this, &track](float) { endOnTrack(track.number(), isSlowSkill_); });
}

void Skills::endOnTrack(int number, bool& isRunning) {
    // The track is looked up again by number, and the flag falls even when it is no longer there.
    if (Track* track = field_.board().find(number)) {
        field_.roller().startVeskRollDriver(*track);
    }
    isRunning = false;
}

void Skills::bombSkill(Track& track, int index) {
    // The index is the gap's, so nothing lies there when the run was at the front of the chain,
    // and the bomb reaches nothing.
    if (index >= track.count()) {
        return;
    }
    const int centre = track.ball(index).pathIndex;
    Run blast;
    // From a centre at 400 the blast takes balls of any colour from 300 to 450 along the path.
    for (int i = index; i < track.count() && track.ball(i).pathIndex <= centre + kBombReachAhead; ++i) {
        blast.push_back(track.balls[i]);
    }
    int start = index;
    while (start > 0 && track.ball(start - 1).pathIndex >= centre - kBombReachBehind) {
        blast.push_back(track.balls[--start]);
    }
    field_.matcher().clearBall(track, start, blast);
}

void Skills::fireBeam(Point from, float rotation) {
    Sprite& beam = field_.addChild(Sprite::fromFrame("dian_001.png"), from, depth::kEffect);
    // The beam turns about the middle of its lower edge, which stays at the ball's place.
    beam.setAnchorPoint({0.5f, 0});
    beam.setRotation(rotation);
    isLaserShowing_ = true;
    // Hits are tested once, before the flickers start, so a ball that moves under the beam later
    // is not burnt.
    showLaser(beam);
    beam.runAction(sequence(repeat(animate(animationCache().get("laser_animation")), kBeamFlickers),
                            call([this, &beam] { removeLaserFinish(beam); })));
}

void Skills::showLaser(const Sprite& beam) {
    for (Track& track : field_.board().tracks()) {
        track.stopAllBallActions();
        Run hits;
        std::ranges::copy_if(track.balls, std::back_inserter(hits), [&](const BallPtr& ball) {
            return IntersectionUtil::IsNodeOverlapsToNode(beam, *ball);
        });
        if (!hits.empty()) {
            burn(track, hits);
        }
    }
}

void Skills::burn(Track& track, const Run& hits) {
    removeLaserArray(track, hits);
    const Point middle = (hits.front()->getPosition() + hits.back()->getPosition()) * 0.5f;
    const int count = static_cast<int>(hits.size());
    field_.labels().showLaserScore(SpriteFactory::LaserPraiseWord(count), middle, count);

    // A beam can open several gaps, so the whole chain is searched, from 1 because ball 0 has none
    // behind it.
    for (int i = 1; i < track.count(); ++i) {
        if (track.facesItsColour(i, kLaserAttractGap)) {
            track.addToBallAttracted(track.balls[i]);
        }
    }
}

void Skills::removeLaserArray(Track& track, const Run& hits) {
    // Walks the separate list of hits, since remove changes the track's own balls.
    for (const BallPtr& ball : hits) {
        track.remove(*ball);
        field_.onBallCleared(*ball);
        field_.effects().burst(*ball);
    }
}

void Skills::removeLaserFinish(Sprite& beam) {
    beam.removeFromParent();
    isLaserShowing_ = false;
}

} // namespace drova
