/*
 * Records what happens as events and writes it to the terminal, each as the options allow.
 * Journals form a stack linked through previous_ with the newest on top, so they must be destroyed
 * in the reverse order of their making.
 */
#include "engine/core/Journal.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace drova {

namespace {

Journal* newest = nullptr;

void writeLine(std::FILE* stream, std::string_view line) {
    std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

Journal::Journal(Options options) : options_(options), previous_(std::exchange(newest, this)) {}

Journal::~Journal() {
    newest = previous_;
}

Journal& Journal::current() {
    if (!newest) {
        // Its constructor makes it the newest, so later calls find it there and later journals
        // stack on top.
        static Journal terminal({});
    }
    return *newest;
}

void Journal::debug(std::string_view line) {
    record(events_.log, line);
    if (options_.verbose) {
        writeLine(stderr, line);
    }
}

void Journal::error(std::string_view line) {
    record(events_.errors, line);
    if (!options_.quiet) {
        writeLine(stderr, line);
    }
}

void Journal::print(std::string_view line) {
    record(events_.printed, line);
    if (!options_.record) {
        writeLine(stdout, line);
    }
}

void Journal::missing(std::string_view name, std::string_view reason) {
    if (std::ranges::find(events_.missing, name) == events_.missing.end()) {
        record(events_.missing, name);
    }
    // takeEvents empties the list above but not this set, so a name can be recorded again without
    // a second error line.
    if (!reportedMissing_.contains(name)) {
        reportedMissing_.emplace(name);
        error(std::string(name).append(": ").append(reason));
    }
}

Events Journal::takeEvents() {
    return std::exchange(events_, {});
}

void Journal::record(Events::Lines& lines, std::string_view line) const {
    if (options_.record) {
        lines.emplace_back(line);
    }
}

} // namespace drova
