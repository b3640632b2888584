/*
 * Does the arithmetic of one chain, kept with its rear ball first. Gaps and segments are worked
 * out from the balls' path indexes, not from their positions on screen. roll moves index, position
 * and angle together, while packSegment leaves the angle for the roll that follows.
 */
#include "playfield/chain/Track.h"

#include <algorithm>

namespace drova {

BallPtr BallKind::make(Point position) const {
    return skill > BUBBLE_SKILL_NONE ? Ball::randomSkillBall(skill, type, position.x, position.y)
                                     : Ball::randomBall(type, position.x, position.y);
}

Track::Track(int number, const Path& path, Sprite& holeSprite)
    : number_(number), name_("path" + std::to_string(number)), path_(path), hole_(holeSprite) {}

bool Track::isCovered(int pathIndex) const {
    return std::ranges::any_of(covered, [&](const Stretch& stretch) { return stretch.contains(pathIndex); });
}

int Track::getPositionByObject(const Ball& wanted) const {
    // Compares addresses, so balls of the same colour are told apart.
    const auto found = std::ranges::find(balls, &wanted, &BallPtr::get);
    return found == balls.end() ? -1 : static_cast<int>(found - balls.begin());
}

bool Track::facesItsColour(int index, int overGap) const {
    return index >= 1 && index < count() && ball(index).type == ball(index - 1).type &&
           gapBehind(index) > overGap;
}

void Track::remove(const Ball& leaving) {
    std::erase_if(balls, [&](const BallPtr& each) { return each.get() == &leaving; });
}

void Track::roll(Ball& moving, int by) const {
    const PathPoint& target = point(moving.pathIndex + by);
    moving.increasePathPosition(target.position, by);
    rotateBall(moving, target.angle);
}

int Track::packSegment(int start) {
    int end = start + 1;
    // The gap is measured after the ball behind has been corrected. With s for kSpacing and balls
    // at 0, s-4 and 2s-2, the second moves to s, which cuts the third's gap from s+2 to s-2; so it
    // joins the segment and moves to 2s.
    for (; end < count() && gapBehind(end) <= kSpacing; ++end) {
        const int place = ball(end - 1).pathIndex + kSpacing;
        // A ball that would be placed beyond the path keeps its index but still belongs to the
        // segment.
        if (place < length()) {
            ball(end).setPathPosition(point(place).position, place);
        }
    }
    return end;
}

void Track::stopAllBallActions() const {
    for (const BallPtr& each : balls) {
        each->stopAllActions();
    }
}

void Track::addToBallAttracted(BallPtr segmentRear) {
    hasAttractionList = true;
    attractedBalls.push_back(std::move(segmentRear));
}

} // namespace drova
