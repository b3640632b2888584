#include "tune/Tuner.h"

#include <algorithm>
#include <cmath>

#include "classic/Goal.h"
#include "pack/levels/LevelRules.h"
#include "playfield/GameLayer.h"
#include "tune/Curve.h"

namespace drova::tune {

namespace {

using GoalKind = pack::Goal::Kind;

constexpr int kRounds = 6;
constexpr int kGamesInRound = 20;
constexpr int kGamesToConfirm = 50;
constexpr int kRetries = 4;
constexpr double kLongestGame = 400;

/// In a level with a limit, this share of the lost games is meant to be lost at the exit.
constexpr double kShareLostAtExit = 0.5;

/// Of the share of games won, and of their length.
constexpr double kTolerance = 0.14;
constexpr double kFarTooHard = 0.3;

/// Milliseconds by which the first round slows the chain if all its games are lost and none should be.
constexpr double kSpeedGain = 18;

/// The part of a Classic game that is spent on the goals, before the board is cleared.
constexpr double kGoalsShare = 0.7;

/// Links and combos take luck, so a goal asks for what all but this share of games reach in time.
constexpr double kUnluckyShare = 0.3;

constexpr int kColourStep = 5;
constexpr int kMostOfAColour = 95; ///< The HUD has room for two digits.
constexpr int kTargetStep = 100;
constexpr int kLimitStep = 5;

/// The normal time is this many times the bot's usual time, and more where the limits are slack.
constexpr double kLeastNormalSlack = 1.1;
constexpr double kNormalShareOfSlack = 0.65;

int roundTo(double value, int step) {
    return step * std::max(1, static_cast<int>(std::lround(value / step)));
}

/// The value that this share of the values do not exceed.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto place = static_cast<std::size_t>(share * static_cast<double>(values.size()));
    return values[std::min(place, values.size() - 1)];
}

/// The won games among some that were played.
struct Wins {
    int games = 0;
    std::vector<double> seconds;
    std::vector<double> shots;

    double rate() const { return static_cast<double>(seconds.size()) / games; }

    /// The seconds or the shots within which that share of all the games was won, or else all that were.
    double needed(std::vector<double> Wins::*used, double share) const {
        return seconds.empty() ? 0 : quantile(this->*used, share / rate());
    }
};

/// All its games are played without the level's limit. The bot pays no heed to one, so those games tell what
/// any limit would have done, and the limit is chosen last.
class LevelTuner {
public:
    explicit LevelTuner(const Draft& designed)
        : designed_(designed.row),
          intent_(intentFor(designed)),
          hasLimit_(designed.hasLimit()),
          draft_(designed) {
        draft_.row.maxTime = draft_.row.maxShots = 0;
    }

    pack::LevelRow tune() {
        setPace(intent_.speed, 1);
        easeLinksAndCombos();
        setLimits(findPace());
        return draft_.row;
    }

private:
    std::int64_t nextSeed() { return seedFor(Purpose::Tuning, designed_.level, gamesPlayed_++); }

    Wins play(int games, bot::Style style = bot::Style::Careful) {
        const Trial trial(draft_);
        Wins wins{games};
        for (int game = 0; game < games; ++game) {
            const bot::Outcome outcome =
                trial.play(nextSeed(), {.style = style, .withinSeconds = kLongestGame});
            if (outcome.isWon()) {
                wins.seconds.push_back(outcome.seconds);
                wins.shots.push_back(outcome.shots);
            }
        }
        return wins;
    }

    Wins playCasually(int games) { return play(intent_.casualWinRate > 0 ? games : 0, bot::Style::Casual); }

    /// How far the wins fall short of a rate, given that a limit will take its share of the losses.
    double shortfall(const Wins& wins, double rate) const {
        return 1 - (1 - rate) * (hasLimit_ ? kShareLostAtExit : 1) - wins.rate();
    }

    /// The length scales what the row asked for: its target, or in Classic its colour goals.
    void setPace(double speed, double length) {
        pack::LevelRow& row = draft_.row;
        speed_ =
            std::clamp<double>(speed, std::max<double>(intent_.speed - intent_.leeway, pack::kFastestSpeed),
                               std::max<double>(pack::kSlowestSpeed, intent_.speed));
        length_ = length;
        row.speed = std::min(roundTo(speed_, 1), pack::kSlowestSpeed);
        if (draft_.mode != pack::Mode::Classic) {
            row.target = roundTo(designed_.target * length, kTargetStep);
        }
        for (std::size_t i = 0; i < row.goals.size(); ++i) {
            if (row.goals[i].kind == GoalKind::Colour) {
                row.goals[i].amount =
                    std::min(roundTo(designed_.goals[i].amount * length, kColourStep), kMostOfAColour);
            }
        }
    }

    /// Moves speed and length by this part of the way that the games suggest.
    void stepTowardsIntent(const Wins& wins, double part) {
        double tooHard = shortfall(wins, intent_.winRate);
        double stretch = wins.seconds.empty() ? 1 : intent_.seconds / quantile(wins.seconds, 0.5);
        if (tooHard > kFarTooHard) {
            // The few games won were the lucky and short ones, and are no reason to lengthen the level.
            stretch = std::min(stretch, 1 - tooHard / 2);
        }
        if (const Wins casual = playCasually(kGamesInRound / 2); casual.games > 0) {
            tooHard = std::max(tooHard, intent_.casualWinRate - casual.rate());
        }
        setPace(speed_ + part * kSpeedGain * tooHard, length_ * std::pow(stretch, part));
    }

    /// The steps shrink, so that the luck of the rounds averages out. A larger set of games then confirms
    /// the pace, and is returned.
    Wins findPace() {
        for (int round = 0; round < kRounds; ++round) {
            stepTowardsIntent(play(kGamesInRound), 2.0 / (2 + round));
        }
        Wins wins = play(kGamesToConfirm);
        for (int retry = 0; retry < kRetries && !confirms(wins); ++retry) {
            stepTowardsIntent(wins, 0.5);
            wins = play(kGamesToConfirm);
        }
        return wins;
    }

    bool confirms(const Wins& wins) const {
        return !wins.seconds.empty() && shortfall(wins, intent_.winRate) <= kTolerance &&
               std::abs(quantile(wins.seconds, 0.5) / intent_.seconds - 1) <= kTolerance;
    }

    /// How much of the goal a game reaches in the time that the goals are meant to take, on a poor day.
    int reachOf(const pack::Goal& goal) {
        Draft endless = draft_;
        endless.row.goals = {{goal.kind, goal.type, kMostOfAColour}};
        const Trial trial(endless);
        std::vector<double> reached(kGamesInRound);
        for (double& amount : reached) {
            const auto note = [&, goals = std::vector<Goal>()](GameLayer& field) mutable {
                goals = goals.empty() ? Goal::allOf(field.level()) : std::move(goals);
                amount = goals.front().achieved(field.getPlayInfo()).value_or(0);
            };
            trial.play(nextSeed(), {.withinSeconds = intent_.seconds * kGoalsShare, .watch = note});
        }
        return static_cast<int>(quantile(reached, kUnluckyShare));
    }

    bool asksForLink(int length) const {
        return std::ranges::any_of(draft_.row.goals, [&](const pack::Goal& goal) {
            return goal.kind == GoalKind::Link && goal.type == length;
        });
    }

    /// These are only ever made easier than the row has them.
    void easeLinksAndCombos() {
        for (pack::Goal& goal : draft_.row.goals) {
            if (goal.kind == GoalKind::Colour) {
                continue;
            }
            int reach = reachOf(goal);
            while (reach == 0 && goal.type > pack::kShortestLink && !asksForLink(goal.type - 1)) {
                --goal.type;
                ++goal.amount;
                reach = reachOf(goal);
            }
            goal.amount = std::clamp(reach, 1, goal.amount);
        }
    }

    void setLimits(const Wins& wins) {
        const Wins casual = playCasually(hasLimit_ ? kGamesInRound : 0);
        if (wins.seconds.empty()) {
            throw std::runtime_error("the bot does not win " + draft_.name());
        }
        const auto limitOn = [&](std::vector<double> Wins::*used) {
            return roundTo(
                std::max({wins.needed(used, intent_.winRate), casual.needed(used, intent_.casualWinRate),
                          intent_.slack * quantile(wins.*used, 0.5)}),
                kLimitStep);
        };
        pack::LevelRow& row = draft_.row;
        row.maxTime = designed_.maxTime > 0 ? limitOn(&Wins::seconds) : 0;
        row.maxShots = designed_.maxShots > 0 ? limitOn(&Wins::shots) : 0;
        if (draft_.mode != pack::Mode::Classic) {
            const double slack = std::max(kLeastNormalSlack, kNormalShareOfSlack * intent_.slack);
            row.normalTime = roundTo(slack * quantile(wins.seconds, 0.5), kLimitStep);
            row.normalTime = row.maxTime > 0 ? std::min(row.normalTime, row.maxTime) : row.normalTime;
        }
    }

    const pack::LevelRow designed_;
    const Intent intent_;
    const bool hasLimit_;
    Draft draft_;
    double speed_ = 0;
    double length_ = 1;
    int gamesPlayed_ = 0;
};

} // namespace

Numbers Numbers::of(const pack::LevelRow& row) {
    Numbers numbers{{}, row.speed, row.target, row.maxTime, row.maxShots, row.normalTime};
    std::copy_n(row.goals.begin(), std::min(row.goals.size(), numbers.goals.size()), numbers.goals.begin());
    return numbers;
}

void Numbers::writeTo(pack::LevelRow& row) const {
    std::copy_n(goals.begin(), std::min(row.goals.size(), goals.size()), row.goals.begin());
    row.speed = speed;
    row.target = target;
    row.maxTime = maxTime;
    row.maxShots = maxShots;
    row.normalTime = normalTime;
}

Numbers tuneLevel(const Draft& draft) {
    return Numbers::of(LevelTuner(draft).tune());
}

std::optional<std::int64_t> findWinningSeed(const Draft& draft) {
    const Trial trial(draft);
    if (draft.row.seed && trial.play(*draft.row.seed).isWon()) {
        return draft.row.seed;
    }
    for (int game = 0; game < kSeedsForLevel; ++game) {
        if (const std::int64_t seed = seedFor(Purpose::Keeping, draft.row.level, game);
            trial.play(seed).isWon()) {
            return seed;
        }
    }
    return std::nullopt;
}

} // namespace drova::tune
