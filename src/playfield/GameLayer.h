#pragma once

#include "engine/scene/Layer.h"
#include "model/Level.h"
#include "playfield/FieldRules.h"
#include "playfield/Limits.h"
#include "playfield/chain/Board.h"
#include "playfield/chain/ChainRoller.h"
#include "playfield/chain/Exits.h"
#include "playfield/chain/GapCloser.h"
#include "playfield/scene/Effects.h"
#include "playfield/scene/Scenery.h"
#include "playfield/scene/ScoreLabels.h"
#include "playfield/shot/Flight.h"
#include "playfield/shot/Gun.h"
#include "playfield/shot/Matcher.h"
#include "playfield/shot/Skills.h"
#include "services/StatisticsData.h"

namespace drova {

/// The play field of one level, as far as the three modes agree on it.
///
/// Its parts do the work and reach each other through it. It keeps only how the level stands: rolling in,
/// in play, rolling out after a loss, won or lost. The screen polls the last two. A mode gives its numbers
/// as FieldRules and its own steps as overrides.
class GameLayer : public Layer {
public:
    const FieldRules& rules() const { return rules_; }
    const Level& level() const { return level_; }

    Board& board() { return board_; }
    ChainRoller& roller() { return roller_; }
    GapCloser& gaps() { return gaps_; }
    Exits& exits() { return exits_; }
    Gun& gun() { return gun_; }
    Flight& flight() { return flight_; }
    Matcher& matcher() { return matcher_; }
    Skills& skills() { return skills_; }
    Effects& effects() { return effects_; }
    ScoreLabels& labels() { return labels_; }
    Limits& limits() { return limits_; }

    // How the level stands

    /// A level without a path to roll on only lets the player pause and leave.
    bool isPlayable() const { return !board_.tracks().empty(); }
    bool getIsRollIn() const { return isRollIn_; }
    void setIsRollIn(bool isRollIn) { isRollIn_ = isRollIn; }

    /// A loss has begun: the balls are rolling out.
    bool getIsExitClosed() const { return isExitClosed_; }
    void setIsExitClosed(bool isClosed) { isExitClosed_ = isClosed; }

    bool isWin() const { return isWin_; }
    bool isLose() const { return isLose_; }
    bool hasEnded() const { return isWin_ || isLose_ || isExitClosed_; }
    bool isInPlay() const { return isPlayable() && !isRollIn_ && !hasEnded(); }
    void win();

    int getScore() const { return score_; }
    bool hasTargetScore() const { return score_ >= targetScore_; }
    virtual void addScore(int points);

    int getSpeedOne() { return speedOf(1); }
    int getSpeedTwo() { return speedOf(2); }
    void setSpeedOne(int milliseconds) { setSpeedOf(1, milliseconds); }
    void setSpeedTwo(int milliseconds) { setSpeedOf(2, milliseconds); }

    StatisticsData& getStatisticsData() { return statisticsData_; }
    void setStatisticsData(const StatisticsData& data) { statisticsData_ = data; }
    const PlayInfo& getPlayInfo() { return limits_.playInfo(); }

    // What the screen asks for

    /// Stills the chains and the level's clock. Shots in the air, and all they set off, go on.
    void holdPlay();
    void resumePlay();
    void showRestScore();
    void saveStatisticsData();

    // What a mode decides. The parts call these.

    /// No more balls are due: the chains wind down, and an empty board is a win.
    virtual bool isProductionStopped() const { return hasTargetScore(); }

    /// Asked on every frame in which a track has an empty list of balls to attract: its reaction is over.
    virtual void onReactionOver() {}

    /// The drivers were put back to the level's own speed by the end of a catch-up.
    virtual void onNormalSpeed() {}

    virtual bool allowsSwap() const { return true; }
    virtual BallPtr drawNextBall(Point position) { return gun_.randomBall(position); }
    virtual void onShot(const Ball&) {}
    virtual FlightStep fly(const BallPtr& ball, float seconds) { return flight_.flyOrLand(ball, seconds); }
    virtual void onMiss(const Ball& ball);

    virtual void onBallCleared(const Ball&) {}
    virtual void fireOwnSkills(const Run&) {}

    /// The points of a cleared run.
    virtual void showScore(int points, Point position) = 0;
    virtual void rewardLink(int link, Point position) = 0;
    virtual void rewardCombo(int step, int points, Point position) = 0;

    virtual void showTimeTips() {}
    virtual void showShootTips() {}
    virtual void showRestScoreCallback() = 0;

protected:
    GameLayer(const FieldRules& rules, Level level) : rules_(rules), level_(std::move(level)) {}

    void initWithLevel();

    int targetScore() const { return targetScore_; }
    void setScore(int score) { score_ = score; }

    virtual void initFrameLayer() = 0;

    /// May preset the chains, and choose the gun's first two balls.
    virtual std::optional<Gun::Load> restoreBalls() { return std::nullopt; }

    // The steps of a frame that a mode adds to

    virtual void shootBall(float seconds) { flight_.shootBall(seconds); }
    virtual void checkStar();
    virtual void convertGunBalls() { gun_.followSkills(); }
    virtual void collision();

    /// The last ball of a lost level has rolled out.
    virtual void exitFinished() { isLose_ = true; }

private:
    void initLevelParams();
    void initPath();
    void scheduleFrameSteps();
    void checkEmptyBoard();
    int speedOf(int trackNumber);
    void setSpeedOf(int trackNumber, int milliseconds);

    const FieldRules& rules_;
    const Level level_;

    Board board_{*this, level_, rules_.chain};
    Effects effects_{*this, rules_.scene};
    Scenery scenery_{*this, level_, rules_.scene};
    ChainRoller roller_{*this};
    GapCloser gaps_{*this};
    Exits exits_{*this};
    Gun gun_{*this};
    Flight flight_{*this};
    Matcher matcher_{*this};
    Skills skills_{*this};
    ScoreLabels labels_{*this};
    Limits limits_{*this};

    StatisticsData statisticsData_ = StatisticsData::make();
    int score_ = 0;
    int targetScore_ = 0;
    bool isRollIn_ = true;
    bool isExitClosed_ = false;
    bool isWin_ = false;
    bool isLose_ = false;
};

} // namespace drova
