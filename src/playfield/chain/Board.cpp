/*
 * Lays out the level's tracks and manages the balls on them. initPath has to run first, since it
 * picks the paths, places the entrance and hole sprites and builds a Track for each usable path.
 * Balls then enter at the rear through addRearBall, which takes them from the track's preset until
 * that is used up and from the level's odds afterwards. survey records which colours the chains
 * hold, and the colour queries answer from that record, so they are only as fresh as the last
 * survey.
 */
#include "playfield/chain/Board.h"

#include <algorithm>

#include "model/AnimationFactory.h"
#include "model/SpriteHelper.h"
#include "playfield/Depths.h"
#include "services/AssetsHelper.h"
#include "services/GameUtils.h"

namespace drova {

namespace {

/// On a shorter path a ball would stand at the exit as it enters.
constexpr int kShortestPath = 3 * kSpacing;

bool isUsable(const Path* path) {
    return path && path->size() >= kShortestPath;
}

} // namespace

Board::Board(Node& layer, const Level& level, const ChainRules& rules)
    : layer_(layer),
      level_(level),
      rules_(rules),
      ballBatchNode_(layer.addChild(AssetsHelper::getSBN(), depth::kBallBatch)) {}

bool Board::initPath(PathManager paths) {
    pathManager_ = std::move(paths);
    const Path* first = pathManager_.randomPath("path1");
    if (!isUsable(first)) {
        return false;
    }
    // Timers in the roller and the gap closer capture a Track by reference, so the vector must not
    // reallocate or be refilled once play has begun.
    tracks_.reserve(2);
    addTrack(1, *first);
    // A second path that is missing or too short is no failure: the level then runs on one track.
    if (const Path* second = pathManager_.randomPath("path2"); isUsable(second)) {
        addTrack(2, *second);
    }
    return true;
}

void Board::addTrack(int number, const Path& path) {
    const PathPoint& entry = path.get(rules_.entryIndex);
    layer_.addChild(Sprite::fromFrame("game_enter.png"), entry.position, depth::kEntrance)
        .setRotation(entry.angle);

    const PathPoint& exit = path.get(path.size() - rules_.exitInset);
    Sprite& hole = layer_.addChild(SpriteHelper::createWithAnimation(AnimationFactory::createDieAnimation()),
                                   exit.position, depth::kExitHole);
    hole.setTag(number);
    hole.setRotation(rules_.exitFacesPath ? exit.angle + 180 : 0);

    Track& track = tracks_.emplace_back(number, path, hole);
    // Both tracks take the count that the first track's length gives, even when the second path is
    // longer or shorter.
    track.rollInCount = rules_.rollInCount(tracks_.front().length());
    for (const MapNPC& scenery : level_.getMapNPC()) {
        if (scenery.beCoveredPathName == track.name()) {
            track.covered.push_back({scenery.npcDown, scenery.npcUp});
        }
    }
}

void Board::initBall() {
    for (Track& track : tracks_) {
        addRearBall(track);
    }
}

Track* Board::find(std::string_view pathName) {
    const auto found = std::ranges::find(tracks_, pathName, &Track::name);
    return found == tracks_.end() ? nullptr : &*found;
}

Track* Board::find(int number) {
    // Numbers start at 1 and the vector at 0, so 2 on a map with one track gives null. Expects 1
    // or more.
    return number <= std::ssize(tracks_) ? &tracks_[number - 1] : nullptr;
}

int Board::getBallCount() const {
    int count = 0;
    for (const Track& track : tracks_) {
        count += track.count();
    }
    return count;
}

void Board::removeSpriteArray(std::span<const BallPtr> balls) {
    for (const BallPtr& ball : balls) {
        ball->removeFromNode(ballBatchNode_, true);
    }
}

BallPtr Board::createBallByProbalility(Point position) const {
    const int roll = GameUtils::random(1, 100);
    const auto& odds = level_.getBubbleProbability();
    const auto range = std::ranges::find_if(odds, [&](const auto& each) { return each.isInRange(roll); });
    // A roll that no range covers, or that lands on a type which is not a colour, falls back to
    // BUBBLE_TYPE_A.
    const bool isDrawn = range != odds.end() && isColour(range->getBubbleType());
    return BallKind{isDrawn ? range->getBubbleType() : BUBBLE_TYPE_A}.make(position);
}

Ball& Board::addRearBall(Track& track) {
    const Point start = track.point(rules_.startIndex).position;
    BallPtr ball;
    if (track.preset.empty()) {
        ball = createBallByProbalility(start);
    } else {
        ball = track.preset.front().make(start);
        track.preset.pop_front();
    }
    // The ball is drawn at the point of startIndex but counts as standing at entryIndex. Its next
    // roll takes it to the point that its index names.
    ball->setPathPosition(start, rules_.entryIndex);
    attach(ball, depth::kBall);
    // Index 0 is the rear, so this raises the index of every ball already in the chain by one.
    return **track.balls.insert(track.balls.begin(), std::move(ball));
}

bool Board::survey() {
    unsigned colours = 0;
    bool hasSkill = false;
    for (const Track& track : tracks_) {
        for (const BallPtr& ball : track.balls) {
            // Each type sets the bit of its own number. The bitset drops bits above BUBBLE_TYPE_G,
            // so higher types never count as colours.
            colours |= 1U << ball->type;
            hasSkill |= ball->getSkill() > BUBBLE_SKILL_NONE;
        }
    }
    boardColours_ = colours;
    return hasSkill;
}

BubbleTypes Board::drawBoardColour() const {
    if (!hasColours()) {
        return BUBBLE_TYPE_A;
    }
    // Picks among the colours present, however many balls each has. Only a set bit uses up a skip:
    // with bits 2, 4 and 5 set and one to skip, the loop passes 2, ignores 3 and stops at 4. The
    // hasColours test above guarantees that a set bit is found.
    int toSkip = GameUtils::random(0, static_cast<int>(boardColours_.count()) - 1);
    int colour = BUBBLE_TYPE_A;
    while (!boardColours_.test(colour) || toSkip-- > 0) {
        ++colour;
    }
    return static_cast<BubbleTypes>(colour);
}

void Board::sinkCoveredBalls() {
    for (const Track& track : tracks_) {
        for (const BallPtr& ball : track.balls) {
            const int z = track.isCovered(ball->pathIndex) ? depth::kCoveredBall : depth::kBall;
            if (ball->getZOrder() != z) {
                ball->setZOrder(z);
            }
        }
    }
}

} // namespace drova
