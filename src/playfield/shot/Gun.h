#pragma once

#include <numbers>
#include <optional>
#include <utility>

#include "engine/scene/Sprite.h"
#include "playfield/chain/Track.h"

namespace drova {

class GameLayer;

/// The launcher on its base, with the ball that it will fire and the one that waits behind.
class Gun {
public:
    using Load = std::pair<BallKind, BallKind>;

    explicit Gun(GameLayer& field) : field_(field) {}

    /// Stands the gun on the level's first base. Without a given load its two balls are drawn from the odds.
    void initShooter(std::optional<Load> load);

    void rotateShooter(Point target);
    void shoot(Point target);
    void swapBall();

    /// Whether a tap there swaps the balls rather than fires.
    bool isClickShooterBottom(int x, int y) const;

    /// Moves the gun when the tap is on another base.
    void clickOtherShooter(int x, int y);
    void changeShooterPosition(Point centre);

    /// Exchanges a current ball whose colour has left the board.
    void keepColourOnBoard();

    /// Follows the skills: turns the current ball into a laser, and hides it behind a beam.
    void followSkills();

    /// Turns both balls into the given kind.
    void loadBoth(BubbleTypes type);

    /// The next ball: a colour that is on the board, with a skill only while there is no other skill about.
    BallPtr randomBall(Point position);
    void surveyBoard();

    /// Null between a shot and the reload.
    const Ball* currentBall() const { return currentBall_.get(); }
    const Ball* nextBall() const { return nextBall_.get(); }
    Point position() const { return gun_->getPosition(); }

private:
    Point along(int reach) const;
    Point frontPlace() const;
    Point backPlace() const;
    void placeBalls();
    void replace(BallPtr& slot, BallPtr ball, int z);
    void fireLaser(Ball& ball);
    void shootCallback();
    void shootingAction();
    void shootedAction() { isShooting_ = false; }
    void switchBubbleCallback();

    GameLayer& field_;
    Sprite* gun_ = nullptr;
    BallPtr currentBall_;
    BallPtr nextBall_;
    float gunAngle_ = std::numbers::pi_v<float> / 2;
    bool hasSkillBall_ = false;
    bool isShooting_ = false;
    bool isReloading_ = false;
    bool isSwapping_ = false;
};

} // namespace drova
