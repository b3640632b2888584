/*
 * Takes a line apart from left to right without copying it. rest_ is a view of what is still
 * unread, kept free of spaces at both ends, so it is empty exactly when nothing is left. The text
 * behind the line must outlive the object and the words it hands out.
 */
#include "drive/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace drova {

namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view trimmed(std::string_view text) {
    // In a blank text the first search gives npos, which min() cuts to the size. Below, npos + 1
    // wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

template <class Number>
std::optional<Number> parse(std::string_view word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "12x" stops at the x and gives nothing.
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

CommandLine::CommandLine(std::string_view line) : rest_(trimmed(line)) {}

void CommandLine::expectEnd() const {
    if (!atEnd()) {
        throw BadCommand("unexpected \"" + std::string(rest_) + "\"");
    }
}

std::string_view CommandLine::word(std::string_view name) {
    const std::string_view all = rest(name);
    const std::string_view first = all.substr(0, all.find_first_of(kSpaces));
    // rest() has emptied rest_, so what follows the word is put back.
    rest_ = trimmed(all.substr(first.size()));
    return first;
}

int CommandLine::count(std::string_view name) {
    const auto value = parse<int>(word(name));
    if (!value || *value < 0) {
        throw BadCommand(std::string(name) + " must be a whole number, 0 or more");
    }
    return *value;
}

double CommandLine::number(std::string_view name, double lowest, double highest) {
    const auto value = parse<double>(word(name));
    // NaN fails both comparisons, and so is refused like a number out of range.
    if (value && *value >= lowest && *value <= highest) {
        return *value;
    }
    throw BadCommand(std::string(name) + formatText(" must be a number from %.0f to %.0f", lowest, highest));
}

std::string_view CommandLine::rest(std::string_view name) {
    if (atEnd()) {
        throw BadCommand(std::string(name) + " is missing");
    }
    return std::exchange(rest_, {});
}

} // namespace drova
