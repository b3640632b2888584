/*
 * Works out what a level should be like from its mode, its number and its draft. The mode's marks
 * are blended at that level, a rhythm of ten then reshapes length, losses and speed, and a second
 * path or a limit adjusts the result. No state is kept between calls.
 */
#include "tune/Curve.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace drova::tune {

namespace {

/// Between two marks the intent changes evenly.
struct Mark {
    // Must rise strictly within a table, since the marks are searched by halves and the gap
    // between two of them is a divisor. Neighbours such as 100 and 101 make a sudden step: in
    // Classic the seconds drop from 110 to 90.
    int level;
    Intent intent;
};

// clang-format off
// level    wins casual seconds speed leeway slack
constexpr Mark kClassic[]{
    {1,   {1.00, 0.95,  70, 62, 0, 3.2}},
    {10,  {1.00, 0.93,  74, 60, 0, 2.8}},
    {40,  {0.97, 0.75,  82, 55, 2, 1.8}},
    {70,  {0.88, 0.35,  95, 51, 5, 1.3}},
    {100, {0.78, 0.00, 110, 47, 6, 1.1}},
    {101, {0.90, 0.00,  90, 52, 4, 1.3}},
    {200, {0.56, 0.00, 122, 38, 8, 1.0}},
    {201, {0.66, 0.00, 100, 45, 8, 1.0}},
    {300, {0.40, 0.00, 128, 33, 6, 0.9}},
};
constexpr Mark kPuzzle[]{
    {1,   {1.00, 0.95,  70, 62, 0, 3.2}},
    {10,  {1.00, 0.93,  74, 60, 0, 2.8}},
    {40,  {0.98, 0.80,  78, 56, 2, 1.9}},
    {70,  {0.92, 0.45,  88, 53, 4, 1.5}},
    {100, {0.85, 0.00, 100, 50, 5, 1.2}},
    {101, {0.92, 0.00,  85, 53, 4, 1.3}},
    {200, {0.72, 0.00, 108, 44, 7, 1.0}},
    {201, {0.80, 0.00,  95, 49, 8, 1.0}},
    {300, {0.58, 0.00, 118, 40, 9, 1.0}},
    {301, {0.68, 0.00, 100, 44, 9, 1.0}},
    {400, {0.48, 0.00, 124, 36, 8, 0.9}},
    {401, {0.56, 0.00, 108, 40, 9, 0.9}},
    {500, {0.38, 0.00, 130, 33, 6, 0.9}},
};
constexpr Mark kArcade[]{
    {1,   {1.00, 0.95,  70, 62, 0, 2.4}},
    {10,  {0.99, 0.90,  76, 55, 0, 2.0}},
    {20,  {0.90, 0.00,  92, 48, 6, 1.6}},
    {30,  {0.76, 0.00, 108, 42, 8, 1.3}},
    {40,  {0.58, 0.00, 120, 37, 8, 1.0}},
    {50,  {0.42, 0.00, 132, 33, 6, 1.0}},
};
// clang-format on

/// After the first ten, levels come in a rhythm of ten: sprints, long hauls, a breather and a climax.
struct Beat {
    double length; ///< Times the seconds.
    double losses; ///< Times the share of games lost.
    double slower; ///< Added to the speed.
};

constexpr int kEvenLevels = 10;
constexpr Beat kRhythm[]{
    {1.20, 1.25, 0}, // 20, 30, ...
    {0.90, 0.85, 1}, {1.05, 1.00, 0},  {0.78, 1.00, -2},
    {1.15, 1.05, 2}, {1.00, 1.15, -1}, {0.85, 0.50, 3}, // 16, 26, ...: the breather
    {1.10, 1.00, 1}, {0.80, 1.05, -2}, {1.02, 1.10, 0},
};

// Applied only past the even levels, which is why level 1 can keep its 70.
constexpr double kShortestSeconds = 72;
constexpr double kSlowerForSecondPath = 7;

std::span<const Mark> marksOf(pack::Mode mode) {
    switch (mode) {
        case pack::Mode::Classic: return kClassic;
        case pack::Mode::Puzzle: return kPuzzle;
        default: return kArcade;
    }
}

// Classic level 55 lies halfway between the marks 40 and 70, so part is 0.5 and the seconds are
// 88.5.
Intent intentAt(std::span<const Mark> marks, int level) {
    // Leaving both ends out of the search keeps a mark on either side of any level. One past the
    // last mark is extrapolated from the last two.
    const auto to = std::ranges::lower_bound(marks.begin() + 1, marks.end() - 1, level, {}, &Mark::level);
    const auto from = to - 1;
    const double part = 1.0 * (level - from->level) / (to->level - from->level);
    const auto blend = [&](double Intent::*field) {
        return std::lerp(from->intent.*field, to->intent.*field, part);
    };
    // Filled by position, as the tables are, so a new or moved field of Intent needs the same
    // change here and in each mark.
    return {blend(&Intent::winRate), blend(&Intent::casualWinRate), blend(&Intent::seconds),
            blend(&Intent::speed),   blend(&Intent::leeway),        blend(&Intent::slack)};
}

} // namespace

Intent intentFor(const Draft& draft) {
    const int level = draft.row.level;
    Intent intent = intentAt(marksOf(draft.mode), level);
    if (level > kEvenLevels) {
        // The last digit of the level picks the beat, so the entry for 20, 30 and so on stands
        // first.
        const Beat& beat = kRhythm[level % std::size(kRhythm)];
        // Classic level 13 blends to 74.8 seconds, which its beat cuts to about 58, so the floor
        // of 72 applies.
        intent.seconds = std::max(intent.seconds * beat.length, kShortestSeconds);
        // Scaling the losses instead of the wins leaves a level that should always be won as it
        // is. At 0.90, a factor of 0.50 gives 0.95.
        intent.winRate = 1 - (1 - intent.winRate) * beat.losses;
        intent.speed += beat.slower;
    }
    if (draft.map->paths.size() > 1) {
        intent.speed += kSlowerForSecondPath;
    }
    if (draft.hasLimit()) {
        intent.leeway /= 2; // The limit can supply the difficulty.
    }
    return intent;
}

} // namespace drova::tune
