/*
 * Loads the tables and maps of a content folder, picks the levels that the options select, and has
 * worker processes tune, reseed or measure them. Workers hand back plain results, and the parent
 * alone puts these into the table rows, matching them to the levels by index. Tuning runs into
 * reseeding, which is where the tables are saved.
 */
#include "tune/Workshop.h"

#include <algorithm>
#include <iostream>

#include "pack/Files.h"
#include "pack/Studio.h"
#include "pack/levels/MapShelf.h"
#include "tune/Report.h"
#include "tune/Tuner.h"
#include "tune/Workers.h"

namespace drova::tune {

namespace {

constexpr std::string_view kFiguresBegin = "<!-- drova-tune writes from here -->\n";
constexpr std::string_view kFiguresEnd = "<!-- to here -->";
constexpr const char* kPlotFile = "difficulty.svg";

void writeFigures(const std::filesystem::path& page, const std::string& figures) {
    std::string text = pack::readFile(page);
    const std::size_t mark = text.find(kFiguresBegin);
    // If the first mark is missing, this search starts at npos and finds nothing either, so the
    // one check below covers both marks. Both stay in the page, which can therefore be rewritten
    // again.
    const std::size_t end = text.find(kFiguresEnd, mark);
    if (end == std::string::npos) {
        throw std::runtime_error(page.string() + " has no marks to put the figures between");
    }
    const std::size_t begin = mark + kFiguresBegin.size();
    pack::writeFile(page, text.replace(begin, end - begin, '\n' + figures + '\n'));
}

} // namespace

Workshop::Workshop(Options options) : options_(std::move(options)), tables_(options_.content) {
    const pack::Studio studio(options_.content);
    const pack::MapShelf shelf(studio);
    for (const std::string& name : shelf.names()) {
        maps_[name] = shelf.read(name);
    }
}

std::vector<Draft> Workshop::drafts() {
    std::vector<Draft> chosen;
    for (const pack::Mode mode : pack::kModes) {
        for (const pack::LevelRow& row : tables_.of(mode).rows) {
            // Without a chosen mode, value_or yields the row's own mode and the comparison lets it
            // pass. Both ends of the level range are included.
            if (options_.mode.value_or(mode) != mode || row.level < options_.first ||
                row.level > options_.last) {
                continue;
            }
            if (!maps_.contains(row.map)) {
                throw std::runtime_error("there is no map called \"" + row.map + "\"");
            }
            // The draft points into maps_, whose nodes stay in place, so the pointer holds as long
            // as the workshop does.
            chosen.push_back({mode, row, &maps_[row.map]});
        }
    }
    return chosen;
}

pack::LevelRow& Workshop::rowOf(const Draft& draft) {
    // The result is dereferenced unchecked: the level must be in its mode's table, as it is for a
    // draft made from these tables. The first row with that level is taken.
    return *std::ranges::find(tables_.of(draft.mode).rows, draft.row.level, &pack::LevelRow::level);
}

void Workshop::tune() {
    const std::vector<Draft> levels = drafts();
    const auto numbers = Workers("Tuning", options_.workers).map(levels, tuneLevel);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        numbers[i].writeTo(rowOf(levels[i]));
    }
    // Seeds are sought with the new numbers, as reseed makes its drafts afresh from the changed
    // rows. Nothing is on disk until it saves, so a worker failing there leaves the files without
    // the tuned numbers.
    reseed();
}

void Workshop::reseed() {
    const std::vector<Draft> levels = drafts();
    const auto seeds = Workers("Finding seeds", options_.workers).map(levels, findWinningSeed);
    std::string unwon;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A level without a winning seed has its old one cleared, and its name is gathered for the
        // error, which is thrown after saving so that the other seeds are kept.
        rowOf(levels[i]).seed = seeds[i];
        unwon += seeds[i] ? "" : "\n    " + levels[i].name();
    }
    tables_.save();
    if (!unwon.empty()) {
        throw std::runtime_error("no seed wins" + unwon);
    }
}

void Workshop::measure(int games, const std::filesystem::path& page) {
    const std::vector<Draft> levels = drafts();
    const auto tallies = Workers("Measuring", options_.workers).map(levels, [games](const Draft& level) {
        return measureLevel(level, games);
    });
    std::vector<Measured> measured;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        measured.push_back({levels[i], tallies[i]});
    }
    std::cout << levelLines(measured);
    if (!page.empty()) {
        const std::string figures = figuresText(measured);
        std::cout << '\n' << figures;
        writeFigures(page, figures);
        // For a bare file name the parent path is empty, and the plot lands in the current
        // directory. It is not written if the page lacks its marks, since writeFigures throws
        // first.
        pack::writeFile(page.parent_path() / kPlotFile, plotText(measured));
    }
}

} // namespace drova::tune
