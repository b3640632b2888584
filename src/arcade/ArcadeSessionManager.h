#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Link.h"
#include "playfield/chain/Track.h"

namespace drova {

class ArcadeScene;

/// Writes and reads the unfinished level of a run that the player has left: the time played, the gun's two
/// balls and the chains. The level and the scores are kept in settings of their own.
class ArcadeSessionManager {
public:
    /// By path name, the front ball first.
    using Chains = std::map<std::string, std::vector<BallKind>, std::less<>>;

    static ArcadeSessionManager& sharedArcadeSessionManager();
    static void purgeArcadeSessionManager();

    void save(std::span<const Track> tracks);
    void saveFormParent() const;

    /// Forgets the stored session; what was read from it stays.
    static void clear();

    /// Reads the stored session. A damaged one counts as none, and balls that cannot exist are left out.
    Chains loadBalls();
    Chains parse(std::string_view text);

    /// Forgets what was read.
    void reset();
    void init() { *this = {}; }

    void setCurrentBall(const Ball* ball);
    void setNextBall(const Ball* ball);

    unsigned getScoreFactor() const { return scoreFactor_; }
    void setScoreFactor(unsigned factor) { scoreFactor_ = factor; }

    int expendTime = 0; ///< Seconds of the level already played.
    std::optional<BallKind> currentBall;
    std::optional<BallKind> nextBall;
    Link<ArcadeScene> parentScene;

private:
    unsigned scoreFactor_ = 1;

    // The record's format has room for these, though the game keeps them elsewhere or not at all.
    int levelId_ = 1;
    unsigned score_ = 0;
    int shootCount_ = 0;
    int combCount_ = 0;
};

} // namespace drova
