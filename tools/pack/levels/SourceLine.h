#pragma once

#include <charconv>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/levels/Point.h"

namespace drova::pack {

// One line of a map, a level table or the groove list: words with blanks between them, and perhaps a
// remark after a '#'. It knows where it came from, so that a complaint can say which line is meant.
struct SourceLine {
    std::filesystem::path file;
    int number = 0;
    std::vector<std::string> words;
    std::string remark; // From the '#' on.

    [[noreturn]] void refuse(const std::string& reason) const;

    // Refuses the line unless it has as many words as `form`, such as "base X Y".
    void expect(std::string_view form) const;

    template <typename Number = int>
    Number toNumber(std::string_view word) const {
        Number value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            refuse("\"" + std::string(word) + "\" is not a whole number");
        }
        return value;
    }
    int numberAt(std::size_t index) const { return toNumber(words.at(index)); }
    Point pointAt(std::size_t index) const { return {1.0 * numberAt(index), 1.0 * numberAt(index + 1)}; }
};

// Every line of the text, blank ones included. `file` is only for complaints.
std::vector<SourceLine> splitLines(const std::filesystem::path& file, const std::string& text);

} // namespace drova::pack
