/*
 * Turns printf-style arguments into strings and hands the logged ones to the current journal,
 * which decides where they go. Each variadic function opens its own argument list and leaves the
 * formatting to formatList.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Journal.h"

namespace drova {

namespace {

/// Nearly every text fits the stack buffer and is formatted only once.
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* format, va_list arguments) {
    constexpr std::size_t kUsualLength = 256;
    std::array<char, kUsualLength> buffer;
    // A va_list can be walked only once, so the first try uses a copy and leaves the original for
    // the second.
    va_list firstTry;
    va_copy(firstTry, arguments);
    const int result = std::vsnprintf(buffer.data(), buffer.size(), format, firstTry);
    va_end(firstTry);

    const std::size_t length = result > 0 ? static_cast<std::size_t>(result) : 0;
    // The length leaves out the closing zero: 255 characters fit the buffer, while 256 need the
    // second pass. A formatting error gives an empty text.
    if (length < buffer.size()) {
        return {buffer.data(), length};
    }
    std::string text(length, '\0');
    std::vsnprintf(text.data(), length + 1, format, arguments);
    return text;
}

} // namespace

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

void logDebug(const char* format, ...) {
    Journal& journal = Journal::current();
    // Asked first, because formatting is the costly part.
    if (!journal.wantsDebugLog()) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    journal.debug(formatList(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Journal::current().error(formatList(format, arguments));
    va_end(arguments);
}

void printLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Journal::current().print(formatList(format, arguments));
    va_end(arguments);
}

void reportMissing(std::string_view name, std::string_view reason) {
    Journal::current().missing(name, reason);
}

} // namespace drova
