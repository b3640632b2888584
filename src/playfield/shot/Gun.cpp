/*
 * Aims the gun, fires its front ball and reloads from the ball behind. A shot runs from shoot,
 * which hands the ball to the flight or the beam, through shootCallback, which empties the front
 * slot, to shootingAction, which moves the waiting ball forward and draws another, at once or
 * after the reload delay. isReloading_ stops turning while the front slot is empty, isShooting_
 * holds back the next shot until shortly after the reload, and isSwapping_ holds back a second
 * swap. initShooter has to run first, because the other methods use gun_ and nextBall_ without a
 * null check.
 */
#include "playfield/shot/Gun.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "frontend/Screen.h"
#include "playfield/Depths.h"
#include "playfield/GameLayer.h"
#include "playfield/scene/Scenery.h"
#include "services/AudioManager.h"
#include "services/GameUtils.h"

namespace drova {

namespace {

constexpr float kNextBallScale = 0.55f;
// Counted from the reload, not from the shot: with a reload delay of 0.3 s the gun can fire again
// after 0.4 s.
constexpr float kShotLockSeconds = 0.1f;
constexpr float kSwapSeconds = 0.1f;
constexpr float kBaseInset = 25;
constexpr float kSameBaseDistance = 20;

bool hasSkill(const Ball& ball) {
    return ball.getSkill() > BUBBLE_SKILL_NONE;
}

// A ball carries its place twice, and Matcher averages mx and my, so both are set together.
void place(Ball& ball, Point position) {
    ball.setPosition(position);
    ball.setMXY(position.x, position.y);
}

Rect shrunk(Rect box, float inset) {
    return {box.origin + Point{inset, inset}, {box.size.width - 2 * inset, box.size.height - 2 * inset}};
}

} // namespace

void Gun::initShooter(std::optional<Load> load) {
    const GunRules& rules = field_.rules().gun;
    auto gun = Sprite::fromFrame("shooter.png");

    std::vector<Point> bases;
    for (const Point corner : field_.level().getShooter()) {
        bases.push_back(centreFromTopLeft(corner, *gun));
    }
    // A level without bases gets one in the middle of the screen, which also keeps front() and
    // first(1) below valid.
    if (bases.empty()) {
        bases.push_back(screenCentre());
    }
    for (const Point base : std::span(bases).first(rules.changesBase ? bases.size() : 1)) {
        field_.addChild(Sprite::fromFrame("shooter_bg.png"), base, rules.baseDepth);
    }
    gun_ = &field_.addChild(gun, bases.front(), depth::kGun);

    const Board& board = field_.board();
    // The balls stand straight above the gun, which agrees with the starting gunAngle_ of a
    // quarter turn.
    const Point front = position() + at(0, Layout::BALL_DISTANCE);
    const Point back = position() + at(0, Layout::NEXT_BALL_DISTANCE);
    replace(currentBall_, load ? load->first.make(front) : board.createBallByProbalility(front),
            depth::kBall);
    replace(nextBall_, load ? load->second.make(back) : board.createBallByProbalility(back), depth::kBall);
    nextBall_->setScale(kNextBallScale);
}

// The angle is in radians, anticlockwise from the right: at pi / 2 a reach of 50 gives an offset
// of (0, 50).
Point Gun::along(int reach) const {
    return position() + Point{std::cos(gunAngle_), std::sin(gunAngle_)} * static_cast<float>(reach);
}

Point Gun::frontPlace() const {
    return along(Layout::BALL_DISTANCE);
}

Point Gun::backPlace() const {
    return along(Layout::NEXT_BALL_DISTANCE);
}

void Gun::placeBalls() {
    // The front slot is empty between a shot and the reload, and the gun can still change base or
    // finish a swap in that time.
    if (currentBall_) {
        place(*currentBall_, frontPlace());
    }
    place(*nextBall_, backPlace());
}

// Takes the old ball out of the scene before the slot lets go of it. A ball that must stay in the
// scene, such as one in flight, therefore has to be moved out of its slot first.
void Gun::replace(BallPtr& slot, BallPtr ball, int z) {
    if (slot) {
        slot->removeFromParent();
    }
    slot = std::move(ball);
    field_.board().attach(slot, z);
}

void Gun::rotateShooter(Point target) {
    // During a reload currentBall_ is null and would be dereferenced below.
    if (isReloading_ || field_.skills().isLaserShowing()) {
        return;
    }
    const Point aim = target - position();
    gunAngle_ = std::atan2(aim.y, aim.x);
    // The sprite turns clockwise in degrees from upright: aiming up (90 degrees) gives 0, aiming
    // right (0 degrees) gives 90.
    gun_->setRotation(90 - gunAngle_ * 180 / std::numbers::pi_v<float>);
    currentBall_->setRadian(gunAngle_);
    nextBall_->setRadian(gunAngle_);
    placeBalls();
}

void Gun::shoot(Point target) {
    if (!field_.isInPlay() || isShooting_ || field_.skills().isLaserShowing() || !currentBall_) {
        return;
    }
    // Resets the link and the shot's count before this shot can clear anything.
    field_.matcher().beginShot();
    AudioManager::playShoot();
    isShooting_ = true;

    // A swap that is still under way must not drag the balls back to where they were.
    currentBall_->stopAllActions();
    nextBall_->stopAllActions();
    // The turn comes before isReloading_ is raised, since rotateShooter does nothing once that
    // flag is up.
    rotateShooter(target);
    isReloading_ = true;

    if (currentBall_->type == BUBBLE_TYPE_LASER) {
        fireLaser(*currentBall_);
    } else {
        field_.flight().launch(currentBall_);
    }
    field_.onShot(*currentBall_);
    // The pending flag outlives the change of ball in followSkills, so without this the next ball
    // would become a laser too.
    field_.skills().cancelLaser();
    shootCallback();
}

void Gun::fireLaser(Ball& ball) {
    ball.setVisible(false);
    if (field_.rules().gun.laserFlies) {
        field_.flight().launch(currentBall_);
    } else {
        ball.removeFromParent();
    }
    field_.skills().fireBeam(ball.getPosition(), gun_->getRotation());
}

void Gun::shootCallback() {
    // Starts the flag afresh from the fired ball and the waiting one, while both slots are still
    // filled; surveyBoard later adds what the board holds.
    hasSkillBall_ = hasSkill(*currentBall_) || hasSkill(*nextBall_);
    currentBall_ = nullptr;
    ++field_.getStatisticsData().shootBubbleCount;

    if (const float wait = field_.rules().gun.reloadDelay; wait > 0) {
        field_.runAction(sequence(delay(wait), call([this] { shootingAction(); })));
    } else {
        shootingAction();
    }
}

void Gun::shootingAction() {
    // Emptying nextBall_ keeps replace from removing the promoted ball from the scene.
    currentBall_ = std::exchange(nextBall_, nullptr);
    currentBall_->setScale(1);
    replace(nextBall_, field_.drawNextBall(backPlace()), depth::kBall);
    nextBall_->setScale(kNextBallScale);
    placeBalls();
    currentBall_->setRotation(gun_->getRotation());
    nextBall_->setRotation(gun_->getRotation());

    field_.runAction(sequence(delay(kShotLockSeconds), call([this] { shootedAction(); })));
    field_.limits().statisticShootActions();
    // Lowered only now that both slots are filled, so turning the gun finds two balls again.
    isReloading_ = false;
}

void Gun::surveyBoard() {
    hasSkillBall_ |= field_.board().survey();
}

BallPtr Gun::randomBall(Point position) {
    // Has to precede the test of hasSkillBall_ below, which it may raise.
    surveyBoard();
    BallKind kind{field_.board().drawBoardColour()};

    const int roll = GameUtils::random(1, 100);
    const auto& odds = field_.level().getSkillProbability();
    // The first range that holds the roll gives the skill; a roll outside all of them leaves the
    // ball plain.
    const auto range = std::ranges::find_if(odds, [&](const auto& each) { return each.isInRange(roll); });
    if (!hasSkillBall_ && range != odds.end()) {
        kind.skill = range->getSkill();
    }
    return kind.make(position);
}

void Gun::swapBall() {
    if (!field_.isInPlay() || !field_.allowsSwap() || field_.skills().isLaserShowing() || isSwapping_ ||
        !currentBall_) {
        return;
    }
    field_.skills().cancelLaser();
    // The slots change at once and only the pictures slide, so a shot during the slide fires the
    // new front ball.
    std::swap(currentBall_, nextBall_);
    isSwapping_ = true;
    currentBall_->setScale(1);
    nextBall_->setScale(kNextBallScale);

    const auto slide = [](Ball& ball, Point to) {
        ball.setLazyPosition(to);
        ball.runActionAndProps(moveTo(kSwapSeconds, to));
    };
    slide(*currentBall_, frontPlace());
    slide(*nextBall_, backPlace());

    // The layer keeps the time, since either ball may be fired or exchanged before it arrives.
    field_.runAction(sequence(delay(kSwapSeconds), call([this] { switchBubbleCallback(); })));
    AudioManager::playButton();
}

void Gun::switchBubbleCallback() {
    isSwapping_ = false;
    // Works out both places again, because the gun may have turned or moved since the slide was
    // given its targets.
    placeBalls();
}

bool Gun::isClickShooterBottom(int x, int y) const {
    const auto inset = static_cast<float>(field_.rules().gun.swapInset);
    Rect box = shrunk(Rect::around(position(), gun_->getContentSize()), inset);
    // Only the origin loses its fraction, towards zero: 12.7 becomes 12, while the size stays as
    // it is.
    box.origin = {std::trunc(box.origin.x), std::trunc(box.origin.y)};
    return box.contains(at(x, y));
}

void Gun::clickOtherShooter(int x, int y) {
    const auto& corners = field_.level().getShooter();
    if (!field_.rules().gun.changesBase || corners.size() == 1) {
        return;
    }
    const Size size = gun_->getContentSize();
    for (const Point corner : corners) {
        // Levels give a base by its top left corner and y grows upwards, hence half the height is
        // taken off.
        const Point centre = corner + Point{size.width / 2, -size.height / 2};
        if (shrunk(Rect::around(centre, size), kBaseInset).contains(at(x, y))) {
            // A gun within this distance already stands on the tapped base, so the tap changes
            // nothing.
            if (distance(centre, position()) > kSameBaseDistance) {
                changeShooterPosition(centre);
            }
            return;
        }
    }
}

void Gun::changeShooterPosition(Point centre) {
    // The angle is kept, so the balls take the same aim around the new centre.
    gun_->setPosition(centre);
    placeBalls();
}

void Gun::keepColourOnBoard() {
    const Board& board = field_.board();
    const bool isBoardLive = !field_.isLose() && !field_.getIsExitClosed() && !field_.getIsRollIn();
    // A laser ball is exempt because its type is no board colour, and a board without colours has
    // none to draw from. The new ball is made from a colour alone, so a skill on the old one is
    // lost.
    if (isBoardLive && board.hasColours() && currentBall_ && currentBall_->type != BUBBLE_TYPE_LASER &&
        !board.hasColour(currentBall_->type)) {
        replace(currentBall_, BallKind{board.drawBoardColour()}.make(frontPlace()), depth::kRecolouredBall);
    }
}

void Gun::followSkills() {
    if (!currentBall_) {
        return;
    }
    // The type check keeps a laser that is already loaded from being replaced again on the next
    // call.
    if (field_.skills().isLaserPending() && currentBall_->type != BUBBLE_TYPE_LASER) {
        replace(currentBall_, BallKind{BUBBLE_TYPE_LASER}.make(frontPlace()), depth::kSpecialBall);
    }
    currentBall_->setVisible(!field_.skills().isLaserShowing());
}

void Gun::loadBoth(BubbleTypes type) {
    replace(currentBall_, BallKind{type}.make(frontPlace()), depth::kSpecialBall);
    replace(nextBall_, BallKind{type}.make(backPlace()), depth::kSpecialBall);
    nextBall_->setScale(kNextBallScale);
    currentBall_->setRotation(gun_->getRotation());
    nextBall_->setRotation(gun_->getRotation());
}

} // namespace drova
