#pragma once

#include <bitset>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "model/Level.h"
#include "model/PathManager.h"
#include "playfield/FieldRules.h"
#include "playfield/chain/Track.h"

namespace drova {

/// The level's one or two tracks, and the batch in which every ball on the field is drawn.
class Board {
public:
    Board(Node& layer, const Level& level, const ChainRules& rules);

    /// Lays the tracks with their entrances and exit holes. False when there is no first path to play on.
    bool initPath(PathManager paths);

    /// Puts the first ball on each track.
    void initBall();

    std::span<Track> tracks() { return tracks_; }
    std::span<const Track> tracks() const { return tracks_; }

    /// Null for a path that this map lacks.
    Track* find(std::string_view pathName);
    Track* find(int number);

    int getBallCount() const;
    bool isEmpty() const { return getBallCount() == 0; }

    Node& ballBatchNode() { return ballBatchNode_; }
    void attach(const BallPtr& ball, int z) { ball->attachToNode(ballBatchNode_, z); }
    void removeSpriteArray(std::span<const BallPtr> balls);

    /// A plain ball whose colour is drawn from the level's odds.
    BallPtr createBallByProbalility(Point position) const;

    /// Lets one more ball in behind the chain.
    Ball& addRearBall(Track& track);

    /// Takes stock of the colours in the chains. True when one of their balls has a skill.
    bool survey();

    // As the last survey found them.
    bool hasColours() const { return boardColours_.any(); }
    bool hasColour(BubbleTypes type) const { return isColour(type) && boardColours_.test(type); }
    BubbleTypes drawBoardColour() const;

    /// Keeps the balls that pass under scenery drawn beneath it.
    void sinkCoveredBalls();

private:
    void addTrack(int number, const Path& path);

    Node& layer_;
    const Level& level_;
    const ChainRules& rules_;
    Node& ballBatchNode_;
    PathManager pathManager_;
    std::vector<Track> tracks_;
    std::bitset<BUBBLE_TYPE_G + 1> boardColours_;
};

} // namespace drova
