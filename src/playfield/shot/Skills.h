#pragma once

#include "engine/scene/Sprite.h"
#include "playfield/shot/Matcher.h"

namespace drova {

class GameLayer;

/// What a skill ball does when it is cleared, and the beam of the laser.
///
/// The flags are shared by both tracks: the end of a skill on one lowers its flag for both.
class Skills {
public:
    /// A beam's gap pulls shut when it is wider than this.
    static constexpr int kLaserAttractGap = Layout::BALL_RADIUS + 5;

    explicit Skills(GameLayer& field) : field_(field) {}

    static bool hasSkill(const Run& run, BubbleSkills skill);
    static bool hasBackBall(const Run& run) { return hasSkill(run, BUBBLE_SKILL_BACK); }
    static bool hasBombBall(const Run& run) { return hasSkill(run, BUBBLE_SKILL_BOMB); }
    static bool hasStopBall(const Run& run) { return hasSkill(run, BUBBLE_SKILL_STOP); }
    static bool hasSlowlyBall(const Run& run) { return hasSkill(run, BUBBLE_SKILL_SLOW); }
    static bool hasLaserBall(const Run& run) { return hasSkill(run, BUBBLE_SKILL_LASER); }
    static bool hasColorBall(const Run& run) { return hasSkill(run, BUBBLE_SKILL_COLOR); }
    static bool hasArrowBall(const Run& run) { return hasSkill(run, BUBBLE_SKILL_ARROW); }

    /// Fires the skills of a run that has just left the chain at the index.
    void fire(Track& track, int start, const Run& run);

    void restorePathOneSpeed() { endOnTrack(1, isStopSkill_); }
    void restorePathTwoSpeed() { endOnTrack(2, isStopSkill_); }
    void recoverPathOneSpeed() { endOnTrack(1, isSlowSkill_); }
    void recoverPathTwoSpeed() { endOnTrack(2, isSlowSkill_); }
    void endBackSkill() { isBackSkill_ = false; }

    /// A laser that has not reached the gun yet is lost by a shot or a swap.
    void cancelLaser() { isLaserPending_ = false; }

    /// Shows the beam and burns every ball that it crosses.
    void fireBeam(Point from, float rotation);

    bool isBackSkill() const { return isBackSkill_; }
    bool isStopSkill() const { return isStopSkill_; }
    bool isSlowSkill() const { return isSlowSkill_; }
    bool isColorSkill() const { return isColorSkill_; }
    bool isLaserPending() const { return isLaserPending_; }
    bool isLaserShowing() const { return isLaserShowing_; }

    /// The clear under way is a bomb's. After a bomb that reached nothing, so is the next clear.
    bool isBombSkill() const { return isBombSkill_; }

private:
    void stopSkill(Track& track);
    void slowSkill(Track& track);
    void bombSkill(Track& track, int index);
    void endOnTrack(int number, bool& isRunning);
    void showLaser(const Sprite& beam);
    void burn(Track& track, const Run& hits);
    void removeLaserArray(Track& track, const Run& hits);
    void removeLaserFinish(Sprite& beam);

    GameLayer& field_;
    bool isBackSkill_ = false;
    bool isStopSkill_ = false;
    bool isSlowSkill_ = false;
    bool isBombSkill_ = false;
    bool isColorSkill_ = false;
    bool isLaserPending_ = false;
    bool isLaserShowing_ = false;
};

} // namespace drova
