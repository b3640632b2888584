/*
 * Looks names up through a chain of value sets and turns text into numbers and back, with no
 * influence from the locale. Values stay text until a number is asked for.
 */
#include "pack/Values.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace drova::pack {

const std::string* Values::find(const std::string& name) const {
    // An own entry hides one of the same name in the outer sets.
    if (const auto entry = own_.find(name); entry != own_.end()) {
        return &entry->second;
    }
    return outer_ ? outer_->find(name) : nullptr;
}

const std::string& Values::text(const std::string& name) const {
    if (const std::string* found = find(name)) {
        return *found;
    }
    throw std::invalid_argument('"' + name + "\" is neither a parameter nor a colour of the palette");
}

double Values::number(const std::string& name) const {
    return parseNumber(text(name));
}

double parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so without the second test "12px"
    // would pass as 12.
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument('"' + std::string(text) + "\" is not a number");
    }
    return number;
}

std::string formatNumber(double number) {
    constexpr double kSteps = 10000;
    char text[32];
    // Adding zero turns "-0" into "0".
    const double rounded = std::round(number * kSteps) / kSteps + 0.0;
    const auto [end, error] = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed);
    // A result too long for the buffer sets the error, but NaN is written without one and needs
    // its own test.
    if (error != std::errc{} || !std::isfinite(number)) {
        throw std::invalid_argument("a calculation gives no usable number");
    }
    return {text, end};
}

} // namespace drova::pack
