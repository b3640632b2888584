/*
 * Runs the registered figures and prints each one beside its floor. addFigure registers the work
 * and the floor as two benchmarks and stores the figure in a shared list. runFigures lets the
 * library run what was selected, while Collector keeps the results under the same names, and then
 * joins list and results into rows. A figure must therefore be added before runFigures is called.
 */
#include "Figure.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace drova {

namespace {

using Run = benchmark::BenchmarkReporter::Run;
using Row = std::array<std::string, 7>;

// The list is built on the first call. Static initialisers in several source files add to it, and
// their order is not fixed, so a plain global might not exist yet.
std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}

std::string floorKey(const Figure& figure) {
    return figure.name + "/floor";
}

// The library keeps a total over all iterations. For a figure that times itself, this is the mean
// of what it set, which may be megabytes instead of seconds.
double secondsOf(const Run& run) {
    return run.real_accumulated_time / static_cast<double>(run.iterations);
}

std::string amountText(const Figure& figure, const Run& run) {
    const double milliseconds = secondsOf(run) * 1000;
    // Comes first, so that a failed run shows its message whatever time it holds.
    if (run.error_occurred) {
        return "failed: " + run.error_message;
    }
    if (figure.isMemory) {
        return formatText("%.1f MB", secondsOf(run));
    }
    // 0.05 ms is printed as 50.00 us, and 0.25 ms stays in milliseconds.
    return milliseconds < 0.1 ? formatText("%.2f us", milliseconds * 1000)
                              : formatText("%.2f ms", milliseconds);
}

std::string countersText(const Run& run) {
    std::string text = run.report_label;
    for (const auto& [name, counter] : run.counters) {
        text += formatText("%s%s %g", text.empty() ? "" : ", ", name.c_str(), counter.value);
    }
    return text;
}

void printTable(std::vector<Row> rows) {
    // The second row is left empty here. Padding it with dashes below turns it into the rule under
    // the header of a Markdown table.
    rows.insert(rows.begin(), {{"Figure", "Measured", "Floor", "Measured", "Ratio", "Aim", "Notes"}, {}});
    for (std::size_t column = 0; column < Row{}.size(); ++column) {
        std::size_t width = 0;
        for (const Row& row : rows) {
            width = std::max(width, row[column].size());
        }
        for (Row& row : rows) {
            row[column].resize(width, &row == &rows[1] ? '-' : ' ');
        }
    }
    for (const Row& row : rows) {
        for (const std::string& cell : row) {
            std::printf("| %s ", cell.c_str());
        }
        std::puts("|");
    }
}

/// Keeps the results, by name, until all are in.
struct Collector : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& report) override {
        for (const Run& run : report) {
            // Of repeated runs, the median is the one to show.
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                // The function name leaves out what the library appends for time type or
                // iterations, so it equals the name given to addFigure. A later result replaces an
                // earlier one.
                runs.insert_or_assign(run.run_name.function_name, run);
            }
            // A failed floor counts as well, and so does a run that is not kept.
            failed = failed || run.error_occurred;
        }
    }

    const Run* find(const std::string& name) const {
        const auto found = runs.find(name);
        return found == runs.end() ? nullptr : &found->second;
    }

    std::map<std::string, Run> runs;
    bool failed = false;
};

// The floor is null when the figure has none or the command line left it out; its amount and the
// ratio then stay empty.
Row rowOf(const Figure& figure, const Run& work, const Run* floor) {
    return {figure.name,
            amountText(figure, work),
            figure.floorName,
            floor ? amountText(figure, *floor) : "",
            floor ? formatText("%.1f", secondsOf(work) / secondsOf(*floor)) : "",
            figure.aim,
            countersText(work)};
}

} // namespace

bool addFigure(Figure figure) {
    for (const auto& [name, work] : {std::pair{figure.name, figure.work}, {floorKey(figure), figure.floor}}) {
        if (work) {
            auto* registered = benchmark::RegisterBenchmark(name.c_str(), work);
            // Without either call the library would go by processor time, which leaves out
            // waiting.
            figure.manualTime ? registered->UseManualTime() : registered->UseRealTime();
            if (figure.runsOnce) {
                registered->Iterations(1);
            }
        }
    }
    figures().push_back(std::move(figure));
    return true;
}

bool runFigures() {
    Collector results;
    benchmark::RunSpecifiedBenchmarks(&results);

    std::vector<Row> rows;
    for (const Figure& figure : figures()) {
        // A figure whose work was not selected gets no row, even if its floor ran.
        if (const Run* work = results.find(figure.name)) {
            rows.push_back(rowOf(figure, *work, results.find(floorKey(figure))));
        }
    }
    printTable(std::move(rows));
    return !results.failed;
}

} // namespace drova
