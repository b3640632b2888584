#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Ball.h"
#include "model/Path.h"
#include "playfield/FieldRules.h"
#include "playfield/chain/ExitHole.h"

namespace drova {

/// What a ball is, apart from where it is.
struct BallKind {
    BubbleTypes type = BUBBLE_TYPE_A;
    BubbleSkills skill = BUBBLE_SKILL_NONE;

    static BallKind of(const Ball& ball) { return {ball.type, ball.getSkill()}; }
    BallPtr make(Point position) const;
    bool operator==(const BallKind&) const = default;
};

/// Path indexes from first to last, both included.
struct Stretch {
    int first = 0;
    int last = -1;

    bool contains(int pathIndex) const { return first <= pathIndex && pathIndex <= last; }
};

/// A shot that is sliding into the chain, and the ball that it shoves ahead.
struct PushPair {
    BallPtr shot;
    BallPtr ahead;
};

/// One path with its chain of balls, and all else that exists once for each path.
///
/// The chain runs from its rearmost ball to the one nearest the exit. A segment is a run of touching balls;
/// they move together.
class Track {
public:
    Track(int number, const Path& path, Sprite& holeSprite);

    /// 1 or 2.
    int number() const { return number_; }
    const std::string& name() const { return name_; }
    ExitHole& hole() { return hole_; }

    int length() const { return path_.size(); }

    /// A front ball that comes this far has reached the exit.
    int exitIndex() const { return length() - kSpacing - 1; }

    /// An index beyond either end gives that end.
    const PathPoint& point(int pathIndex) const { return path_.get(pathIndex); }

    /// Under scenery a ball can be neither seen nor hit.
    bool isCovered(int pathIndex) const;

    int count() const { return static_cast<int>(balls.size()); }
    Ball& ball(int index) const { return *balls[index]; }
    Ball& rear() const { return *balls.front(); }
    Ball& front() const { return *balls.back(); }

    /// -1 for a ball that is not in the chain.
    int getPositionByObject(const Ball& wanted) const;

    /// From the ball behind the given one, centre to centre.
    int gapBehind(int index) const { return ball(index).pathIndex - ball(index - 1).pathIndex; }

    /// Whether the ball faces its own colour across a gap wider than the given one.
    bool facesItsColour(int index, int overGap) const;

    void addBall(BallPtr newFront) { balls.push_back(std::move(newFront)); }
    void remove(const Ball& leaving);

    /// Moves a ball along the path and turns it to follow the path.
    void roll(Ball& moving, int step) const;
    static void rotateBall(Ball& turning, float degrees) { turning.setRotation(degrees); }

    /// Spaces the segment that begins at the index evenly; returns the index after its last ball.
    int packSegment(int start);

    void stopAllBallActions() const;
    void addToBallAttracted(BallPtr segmentRear);

    /// The stretch from there to the exit is what a win will be paid for.
    void freeFrom(int pathIndex) { restStretch = {pathIndex, length() - 1}; }

    std::vector<BallPtr> balls;
    std::vector<Stretch> covered;

    /// What rolls in before any ball is drawn at random, the front ball first.
    std::deque<BallKind> preset;
    int rollInCount = 0;

    int speed = 0;    ///< Milliseconds between two ticks of the driver.
    int pathStep = 1; ///< How far a tick pushes the chain: 0 while it recoils or runs backwards.

    /// The rear balls of segments that are being pulled back.
    std::vector<BallPtr> attractedBalls;
    bool hasAttractionList = false; ///< An empty list, unlike none, tells that a reaction is over.
    std::optional<PushPair> insertingBalls;
    int recoilBallIndex = -1;

    int backTicks = 0;
    bool isRunningBack = false;
    bool autoBackReady = true;

    Stretch restStretch;

private:
    int number_;
    std::string name_;
    const Path& path_;
    ExitHole hole_;
};

} // namespace drova
