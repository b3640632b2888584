/*
 * Turns measured levels into text: a plain line for each level, or a Markdown table and list for
 * the whole game. The figures come from views cut out by mode and level number, whose tallies are
 * added up before a rate is taken. The whole-game text needs each mode's levels complete and in
 * the tables' order, because parts of it find a mode by position and others read a first or
 * extreme element without checking for an empty range.
 */
#include "tune/Report.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "pack/levels/LevelRules.h"
#include "services/Season.h"

namespace drova::tune {

namespace {

using pack::Mode;

constexpr int kOpeningLevels = 10;
constexpr int kLastLevelForLuck = 20;
constexpr int kArcadeStretch = 10;

std::string stretchLine(std::span<const Measured> all, Mode mode, int first, int last) {
    const auto levels = stretchOf(all, mode, first, last);
    const Tally sum = sumOf(levels);
    // Speeds are milliseconds a tick, so the smallest is the fastest. The row prints the slowest
    // first, such as 62-55. An empty stretch would have no element to read.
    const auto [fastest, slowest] =
        std::ranges::minmax_element(levels, {}, [](const Measured& each) { return each.level.row.speed; });
    return formatText("| %s | %d-%d | %d-%d | %.0f %% | %.0f %% | %.1f %% | %.0f s |\n", nameOf(mode).c_str(),
                      first, last, slowest->level.row.speed, fastest->level.row.speed, sum.bot.percent(),
                      sum.casual.percent(), sum.random.percent(), sum.seconds());
}

std::string stretchTable(std::span<const Measured> all) {
    std::string text =
        "| Mode | Levels | Speeds | Bot wins | Casual wins | Random wins | A won game |\n"
        "|---|---|--:|--:|--:|--:|--:|\n";
    for (const Mode mode : pack::kModes) {
        const int length = mode == Mode::Arcade ? kArcadeStretch : Season::kLevels;
        // The opening levels get a row of their own, and are counted again in the first full
        // stretch. Arcade's stretches are no longer than the opening, so there the row would
        // appear twice.
        if (length > kOpeningLevels) {
            text += stretchLine(all, mode, 1, kOpeningLevels);
        }
        for (int first = 1; first <= levelCount(mode); first += length) {
            text += stretchLine(all, mode, first, first + length - 1);
        }
    }
    return text;
}

std::string winsLines(std::span<const Measured> all) {
    const auto rateOf = [](const Measured& each) { return each.tally.bot.percent(); };
    // Of levels with equal rates, the first is named. Its number of games stands for all in the
    // text, so each level must have been measured with the same number.
    const Measured& hardest = *std::ranges::min_element(all, {}, rateOf);
    Tally pastLuck;
    for (const Mode mode : pack::kModes) {
        pastLuck += sumOf(stretchOf(all, mode, kLastLevelForLuck + 1, levelCount(mode)));
    }
    return formatText("- The bot played each level %d times. It won least often on %s: %d of them.\n",
                      hardest.tally.bot.played, hardest.level.name().c_str(), hardest.tally.bot.won) +
           formatText("- Past level %d, the random player won %d of %d games.\n", kLastLevelForLuck,
                      pastLuck.random.won, pastLuck.random.played);
}

std::string lengthLines(std::span<const Measured> all) {
    // A level that the bot did not win counts as 0 seconds here.
    const auto [shortest, longest] =
        std::ranges::minmax_element(all, {}, [](const Measured& each) { return each.tally.seconds(); });
    // Skips Classic by its number of levels, which works only while Classic comes first and is
    // complete.
    const Tally scored = sumOf(all.subspan(levelCount(Mode::Classic)));
    return formatText("- A level's won games last from %.0f s (%s) to %.0f s (%s) on average.\n",
                      shortest->tally.seconds(), shortest->level.name().c_str(), longest->tally.seconds(),
                      longest->level.name().c_str()) +
           formatText("- In Puzzle and Arcade, %.0f %% of the bot's wins beat the normal time.\n",
                      Rate{scored.winsUnderNormalTime, scored.bot.won}.percent());
}

/// For a player who wins each level once, in order.
std::string seasonsLine(std::span<const Measured> puzzle) {
    std::string openings;
    double stars = 0;
    int open = 1;
    for (const Measured& each : puzzle) {
        stars += each.tally.stars();
        // The fraction is dropped only for this question and stays in the total: two levels of 2.6
        // stars make 5.2, asked as 5.
        if (Season::getUnlockSeason(GAME_MODE_PUZZLE, static_cast<int>(stars)) > open) {
            // Continues the words "They open season", as in "season 2 at level 41, 3 at level 83".
            openings += formatText("%s %d at level %d", open > 1 ? "," : "", open + 1, each.level.row.level);
            ++open;
        }
    }
    return formatText("- A won Puzzle game brings %.1f stars. They open season%s.\n", sumOf(puzzle).stars(),
                      openings.c_str());
}

std::string threeStarsLine(std::span<const Measured> puzzle) {
    // Here a rate is three-star wins out of the bot's wins, not out of its games. Levels that
    // share a map are pooled, and a map without a win counts as 0 %.
    std::map<std::string, Rate> maps;
    for (const Measured& each : puzzle) {
        maps[each.level.row.map].won += each.tally.threeStarWins;
        maps[each.level.row.map].played += each.tally.bot.won;
    }
    const auto worst =
        std::ranges::min_element(maps, {}, [](const auto& map) { return map.second.percent(); });
    const auto hadAll = std::ranges::count_if(maps, [](const auto& map) { return map.second.won > 0; });
    return formatText(
        "- Three stars were had on %td of %zu maps; least often on %s, in %.0f %% of the wins.\n", hadAll,
        maps.size(), worst->first.c_str(), worst->second.percent());
}

} // namespace

// Searches by halves on mode and then level, so pack::Mode must be declared in the order in which
// the modes are listed. The result is a view into the input, and is empty or shorter where levels
// are lacking.
std::span<const Measured> stretchOf(std::span<const Measured> all, Mode mode, int first, int last) {
    const auto placeOf = [](const Measured& each) {
        return std::pair(each.level.mode, each.level.row.level);
    };
    return {std::ranges::lower_bound(all, std::pair(mode, first), {}, placeOf),
            std::ranges::upper_bound(all, std::pair(mode, last), {}, placeOf)};
}

// Adds counts, not percentages, so a level with more games weighs more. No levels give a tally of
// zeros.
Tally sumOf(std::span<const Measured> levels) {
    Tally sum;
    for (const Measured& each : levels) {
        sum += each.tally;
    }
    return sum;
}

std::string levelLines(std::span<const Measured> levels) {
    std::string text = "level        map           bot casual random seconds stars\n";
    for (const auto& [level, tally] : levels) {
        // The widths match the header's columns, so change both together.
        text += formatText("%-12s %-11s %4.0f%% %5.0f%% %5.0f%% %7.0f %5.1f\n", level.name().c_str(),
                           level.row.map.c_str(), tally.bot.percent(), tally.casual.percent(),
                           tally.random.percent(), tally.seconds(), tally.stars());
    }
    return text;
}

std::string figuresText(std::span<const Measured> all) {
    const auto puzzle = stretchOf(all, Mode::Puzzle, 1, levelCount(Mode::Puzzle));
    return stretchTable(all) + '\n' + winsLines(all) + lengthLines(all) + seasonsLine(puzzle) +
           threeStarsLine(puzzle);
}

} // namespace drova::tune
