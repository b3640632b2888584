/*
 * Condenses the state of a play field into a Sight, a set of plain values that stays the same
 * while the game runs on. look() gathers the gun, bases, stars and unmet goals, then one chain for
 * each track, with the visible marbles placed where a shot fired now would meet them. A hidden
 * marble keeps its place in the chain but gives away no colour.
 */
#include "bot/Sight.h"

#include <algorithm>

#include "classic/Goal.h"
#include "playfield/Depths.h"
#include "playfield/GameLayer.h"

namespace drova::bot {

namespace {

constexpr Rect kScreen{{}, {Layout::WIDTH, Layout::HEIGHT}};

// A level places these by their top left corners.
constexpr Point kBaseFromCorner{70, -70};
constexpr Point kStarFromCorner{48, -48};

/// Path points a second, as the eye would judge them.
float paceOf(GameLayer& field, const Track& track) {
    if (field.skills().isStopSkill() || track.pathStep == 0) {
        return 0;
    }
    // The speed divides, so a higher value is slower: 20 gives 50 path points a second, or 25
    // under the slow skill.
    return (field.skills().isSlowSkill() ? 500.0f : 1000.0f) / static_cast<float>(track.speed);
}

Chain chainOf(GameLayer& field, const Track& track) {
    Chain chain(track.balls.size());
    float pace = paceOf(field, track);
    for (int i = 0; i < track.count(); ++i) {
        const Ball& ball = track.ball(i);
        if (i > 0 && track.gapBehind(i) > kSpacing) {
            pace = 0; // Only the rearmost segment is pushed.
        }
        Marble& marble = chain[i];
        // Set ahead of the check below, so that a hidden marble has its progress too, while its
        // colour stays none.
        marble.progress = static_cast<float>(ball.pathIndex) / static_cast<float>(track.length());
        if (track.isCovered(ball.pathIndex) || !kScreen.contains(ball.getPosition())) {
            continue;
        }
        const float flight = distance(field.gun().position(), ball.getPosition()) / Layout::BUBBLE_VELOCITY;
        // The marble rolls on while the shot flies: at 50 points a second and 0.4 seconds of
        // flight, it is looked up 20 points further on. The flight is measured to where the marble
        // is now.
        const int index = ball.pathIndex + static_cast<int>(pace * flight);
        marble.colour = ball.type;
        marble.hasSkill = ball.getSkill() != BUBBLE_SKILL_NONE;
        marble.place = track.point(index).position;
        marble.heading = track.point(index + kSpacing).position - track.point(index - kSpacing).position;
    }
    return chain;
}

std::vector<Point> basesOf(GameLayer& field) {
    std::vector<Point> bases{field.gun().position()};
    if (field.rules().gun.changesBase) {
        for (const Point corner : field.level().getShooter()) {
            // A corner whose base lies within kSpacing of the gun is the one it stands on, which
            // is already listed first.
            if (distance(corner + kBaseFromCorner, bases.front()) > kSpacing) {
                bases.push_back(corner + kBaseFromCorner);
            }
        }
    }
    return bases;
}

/// Those that have come to rest on a star point.
std::vector<Rect> starsOf(const GameLayer& field) {
    std::vector<Rect> stars;
    for (const auto& child : field.getChildren()) {
        if (child->getZOrder() != depth::kStar || child->getTag() == Node::kNoTag) {
            continue;
        }
        const Point place = child->getPosition();
        const auto isCorner = [&](Point corner) { return distance(corner + kStarFromCorner, place) < 2; };
        if (std::ranges::any_of(field.level().getStarsPoint(), isCorner)) {
            stars.push_back(Rect::around(place, child->getContentSize()));
        }
    }
    return stars;
}

Wants wantsOf(GameLayer& field) {
    Wants wants;
    for (const Goal& goal : Goal::allOf(field.level())) {
        if (goal.isMet(field.getPlayInfo())) {
            continue;
        }
        switch (goal.kind) {
            case Goal::Kind::Bubbles: wants.colours.set(goal.type); break;
            // For this kind the type is a length, and std::bitset::set() throws std::out_of_range
            // from 8 upwards.
            case Goal::Kind::Chains: wants.links.set(goal.type); break;
            case Goal::Kind::Combo: wants.combo = true; break;
        }
    }
    return wants;
}

} // namespace

Sight look(GameLayer& field) {
    Sight sight{.gun = field.gun().position(),
                .bases = basesOf(field),
                .stars = starsOf(field),
                .wants = wantsOf(field),
                .isFeedOver = field.isProductionStopped()};
    for (const Track& track : field.board().tracks()) {
        sight.chains.push_back(chainOf(field, track));
        sight.isGapClosing |= !track.attractedBalls.empty();
    }
    // With no visible marble in the gun both colours stay none, and the player passes its turn.
    if (const Ball* current = field.gun().currentBall(); current && current->isVisible()) {
        sight.current = current->type;
        sight.next = field.gun().nextBall()->type;
    }
    return sight;
}

} // namespace drova::bot
