/*
 * Splits a text into numbered lines of words and remarks, and turns a complaint about a line into
 * a SourceError with its file and number.
 */
#include "pack/levels/SourceLine.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "pack/Job.h"

namespace drova::pack {

void SourceLine::refuse(const std::string& reason) const {
    throw SourceError(file, "line " + std::to_string(number) + ": " + reason);
}

void SourceLine::expect(std::string_view form) const {
    // Only the count is compared: "base X Y" has two blanks and so asks for three words.
    if (std::ssize(words) != std::ranges::count(form, ' ') + 1) {
        refuse("expected \"" + std::string(form) + "\"");
    }
}

std::vector<SourceLine> splitLines(const std::filesystem::path& file, const std::string& text) {
    std::vector<SourceLine> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // Without a '#' find gives npos, and substr would throw on that.
        const std::size_t remarkAt = std::min(line.find('#'), line.size());
        std::istringstream words(line.substr(0, remarkAt));
        lines.push_back({.file = file,
                         .number = static_cast<int>(lines.size()) + 1,
                         .words = {std::istream_iterator<std::string>(words), {}},
                         .remark = line.substr(remarkAt)});
    }
    return lines;
}

} // namespace drova::pack
