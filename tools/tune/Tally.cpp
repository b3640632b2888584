/*
 * Measures a level by playing it with three styles of player and counting the results. Totals are
 * kept instead of averages, so tallies of several levels can be added and still give true rates.
 */
#include "tune/Tally.h"

#include "puzzle/StarPickUps.h"

namespace drova::tune {

namespace {

/// A poor player can keep a slow level alive for long, but not for an hour.
constexpr double kHangSeconds = 3600;

Rate& operator+=(Rate& sum, const Rate& more) {
    return sum = {sum.won + more.won, sum.played + more.played};
}

} // namespace

// A new field of Tally must be added here too, or sums over levels will lack it.
Tally& Tally::operator+=(const Tally& other) {
    bot += other.bot;
    casual += other.casual;
    random += other.random;
    secondsWon += other.secondsWon;
    starsWon += other.starsWon;
    threeStarWins += other.threeStarWins;
    winsUnderNormalTime += other.winsUnderNormalTime;
    return *this;
}

Tally measureLevel(const Draft& draft, int games) {
    const Trial trial(draft);
    const auto play = [&](bot::Style style, Rate& rate) {
        // The number of games already played picks the next seed, so the three styles meet the
        // same seeds in the same order.
        const std::int64_t seed = seedFor(Purpose::Measuring, draft.row.level, rate.played);
        const bot::Outcome outcome = trial.play(seed, {.style = style, .withinSeconds = kHangSeconds});
        // Thrown before the game is counted, so an endless game is not taken for a loss.
        if (outcome.ending == bot::Ending::Unfinished) {
            throw std::runtime_error("the game does not end with seed " + std::to_string(seed));
        }
        rate += {outcome.isWon() ? 1 : 0, 1};
        return outcome;
    };

    Tally tally;
    while (tally.bot.played < games) {
        if (const bot::Outcome outcome = play(bot::Style::Careful, tally.bot); outcome.isWon()) {
            tally.secondsWon += outcome.seconds;
            tally.starsWon += outcome.stars;
            tally.threeStarWins += outcome.stars == StarPickUps::kCount ? 1 : 0;
            tally.winsUnderNormalTime += outcome.seconds < static_cast<float>(draft.row.normalTime) ? 1 : 0;
        }
    }
    // Half is rounded down: 5 games of the bot go with 2 of each other player.
    while (tally.casual.played < games / 2) {
        play(bot::Style::Casual, tally.casual);
        play(bot::Style::Random, tally.random);
    }
    return tally;
}

} // namespace drova::tune
