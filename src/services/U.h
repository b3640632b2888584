#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drova {

/// Small jobs on texts.
class U {
public:
    /// The pieces between the delimiters. An empty last piece is dropped; other empty pieces stay.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);

    /// From begin up to, not including, end; whatever of that lies outside the text is left out.
    static std::string subString(std::string_view text, int begin, int end);

    /// The number written in decimal.
    static std::string parseInt(int value);

    /// The number that a text begins with, after any blanks; 0 when there is none or an int cannot hold it.
    static int leadingInt(std::string_view text);
};

} // namespace drova
