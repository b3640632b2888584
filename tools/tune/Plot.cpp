/*
 * Draws the measured levels as one SVG text. The legend comes first, then a row of two charts for
 * each mode, each painted in coordinates of its own and moved into place by a group. Levels are
 * looked up by mode and number, so the input must be in the tables' order and hold levels of each
 * mode.
 */
#include "engine/core/Log.h"
#include "pack/levels/LevelRules.h"
#include "tune/Report.h"

namespace drova::tune {

namespace {

// A row of charts for each mode: the games won on the left, the length of a won game on the right.
constexpr int kWidth = 960;
// Three modes make the picture 44 + 3 * 220 = 704 high.
constexpr int kLegendHeight = 44;
// Title and chart take 180 of this, and the remaining 40 hold the level numbers under the chart.
constexpr int kRowHeight = 220;
constexpr int kChartHeight = 150;
constexpr int kTitleHeight = 30;

// The lambdas capture nothing, so they convert to plain function pointers and the tables can be
// constexpr.
struct Series {
    const char* name;
    const char* colour;
    double (*valueOf)(const Tally&);
};

constexpr Series kWinSeries[]{
    {"the bot", "#e8b84a", [](const Tally& tally) { return tally.bot.percent(); }},
    {"the casual player", "#5fb8d8", [](const Tally& tally) { return tally.casual.percent(); }},
    {"the random player", "#d86a6a", [](const Tally& tally) { return tally.random.percent(); }},
};
constexpr Series kLengthSeries[]{{"the bot", "#e8b84a", [](const Tally& tally) { return tally.seconds(); }}};

// The highest value sits at the top edge of the grid. A greater one is not cut off but drawn above
// it.
struct Chart {
    const char* title;
    int left;
    int width;
    int highest;
    int gridStep;
    std::span<const Series> series;
};

constexpr Chart kCharts[]{
    {"games won, %", 50, 520, 100, 25, kWinSeries},
    {"seconds of a won game", 630, 305, 180, 60, kLengthSeries},
};

// The text is not escaped, so it must contain no markup characters such as < or &. It is passed as
// an argument, not as the format, which lets a title hold a bare percent sign.
std::string label(double x, double y, const char* anchor, const std::string& text) {
    return formatText("<text x='%.0f' y='%.0f' text-anchor='%s'>%s</text>\n", x, y, anchor, text.c_str());
}

/// One chart of one mode, drawn with its lower left corner at the origin.
class ChartPainter {
public:
    // Keeps a reference and a view, so both must outlive the painter. The levels must not be
    // empty, since painting reads the first one and divides by their number.
    ChartPainter(const Chart& chart, std::span<const Measured> levels) : chart_(chart), levels_(levels) {}

    std::string paint() const {
        // SVG paints in order, so the grid lies under the dots and the dots under the lines. Only
        // the first series gets dots.
        std::string text =
            label(0, -kChartHeight - 12, "start", nameOf(levels_.front().level.mode) + ": " + chart_.title) +
            grid() + dots(chart_.series.front());
        for (const Series& series : chart_.series) {
            text += line(series);
        }
        return text;
    }

private:
    // A short mode gets a grid line every 10 levels and groups of 5, a longer one every 100 levels
    // and groups of 10.
    bool isShort() const { return levels_.size() < 100; }
    // Expects the levels to start at 1 and have no gaps. Then the last one falls on the right
    // edge.
    double x(double level) const { return chart_.width * level / static_cast<double>(levels_.size()); }
    // Negative because y grows downwards in SVG while the origin is at the bottom: 50 of 100 gives
    // -75.
    double y(double value) const { return -kChartHeight * value / chart_.highest; }

    std::string grid() const {
        std::string labels;
        std::string path;
        for (int value = 0; value <= chart_.highest; value += chart_.gridStep) {
            path += formatText("M0 %.0fh%d", y(value), chart_.width);
            labels += label(-8, y(value) + 4, "end", std::to_string(value));
        }
        for (int level = 0; level <= std::ssize(levels_); level += isShort() ? 10 : 100) {
            path += formatText("M%.0f 0v%d", x(level), -kChartHeight);
            // The line at 0 is labelled 1, as there is no level 0.
            labels += label(x(level), 18, "middle", std::to_string(std::max(level, 1)));
        }
        return "<path stroke='#343c52' d='" + path + "'/>\n" + labels;
    }

    /// One for each level.
    std::string dots(const Series& series) const {
        std::string path;
        for (const auto& [level, tally] : levels_) {
            // A stroke of almost no length, whose round caps make it a dot 3 wide.
            path += formatText("M%.0f %.0fh.1", x(level.row.level), y(series.valueOf(tally)));
        }
        return formatText("<path stroke='%s' stroke-width='3' stroke-linecap='round' opacity='.4' d='",
                          series.colour) +
               path + "'/>\n";
    }

    /// Through groups of levels, since a single level's few games are noisy.
    std::string line(const Series& series) const {
        const std::size_t group = isShort() ? 5 : 10;
        std::string points;
        // Levels left over at the end, too few for a whole group, get no point.
        for (std::size_t first = 0; first + group <= levels_.size(); first += group) {
            // The point stands at the middle of its group: levels 11 to 20 have first = 10, which
            // gives (20 + 10 + 1) / 2 = 15.5.
            points += formatText("%.0f,%.0f ", x(static_cast<double>(2 * first + group + 1) / 2),
                                 y(series.valueOf(sumOf(levels_.subspan(first, group)))));
        }
        return formatText("<polyline fill='none' stroke='%s' stroke-width='2' points='", series.colour) +
               points + "'/>\n";
    }

    const Chart& chart_;
    std::span<const Measured> levels_;
};

std::string legend() {
    constexpr int kPitch = 170;
    std::string text;
    // The win series serve for both charts, since the bot has the same colour in each.
    for (int x = kCharts[0].left; const Series& series : kWinSeries) {
        text += formatText("<path stroke='%s' stroke-width='3' d='M%d 22h24'/>\n", series.colour, x) +
                label(x + 32, 26, "start", series.name);
        x += kPitch;
    }
    return text + label(kCharts[1].left, 26, "start", "A dot is the bot on one level.");
}

} // namespace

std::string plotText(std::span<const Measured> all) {
    const int height = kLegendHeight + kRowHeight * static_cast<int>(pack::kModes.size());
    std::string text = formatText(
                           "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' "
                           "font-family='sans-serif' font-size='13' fill='#d5d9e4'>\n"
                           "<rect width='100%%' height='100%%' fill='#161b2b'/>\n",
                           kWidth, height) +
                       legend();
    // The baseline of a row's charts: 44 + 30 + 150 = 224 for the first mode, then 444 and 664.
    for (int bottom = kLegendHeight + kTitleHeight + kChartHeight; const pack::Mode mode : pack::kModes) {
        for (const Chart& chart : kCharts) {
            text += formatText("<g transform='translate(%d %d)'>\n", chart.left, bottom) +
                    ChartPainter(chart, stretchOf(all, mode, 1, levelCount(mode))).paint() + "</g>\n";
        }
        bottom += kRowHeight;
    }
    return text + "</svg>\n";
}

} // namespace drova::tune
