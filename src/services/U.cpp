/*
 * Splits, cuts and converts short texts, tolerating out-of-range input.
 */
#include "services/U.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace drova {

std::vector<std::string> U::split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // An empty delimiter would match without advancing, so the whole text becomes one piece
        // instead.
        const std::size_t end = delimiter.empty() ? text.npos : text.find(delimiter);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == text.npos ? text.size() : end + delimiter.size());
    }
    return pieces;
}

std::string U::subString(std::string_view text, int begin, int end) {
    const int length = static_cast<int>(text.size());
    begin = std::clamp(begin, 0, length);
    // Clamping end to begin turns a reversed range into an empty text.
    return std::string(text.substr(begin, std::clamp(end, begin, length) - begin));
}

std::string U::parseInt(int value) {
    return std::to_string(value);
}

int U::leadingInt(std::string_view text) {
    // The copy supplies the terminating null that strtoll needs; its saturated results fail the
    // int check below.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

} // namespace drova
