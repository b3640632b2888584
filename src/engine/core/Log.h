#pragma once

#include <string>
#include <string_view>

namespace drova {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

/// A line of the debug log. Costs next to nothing when nobody is listening.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);

/// Something went wrong and the game goes on.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// A line for standard output, without its line feed.
[[gnu::format(printf, 1, 2)]] void printLine(const char* format, ...);

/// A file, frame or glyph was asked for and could not be had. Writes one error line for each name.
void reportMissing(std::string_view name, std::string_view reason = "not found");

} // namespace drova
