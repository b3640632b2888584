#include "engine/text/Font.h"

#include <bit>

#include "engine/core/Log.h"

namespace drova {

char32_t Font::takeCharacter(std::string_view& utf8) {
    constexpr char32_t kMalformed = 0xfffd;
    constexpr int kLongestSequence = 4;
    constexpr int kBitsPerFollower = 6;
    const auto front = [&] { return static_cast<unsigned char>(utf8.front()); };

    // The leading ones of the first byte count the bytes; each of the others has a single leading one.
    const int length = std::countl_one(front());
    char32_t character = front() & (0x7f >> length);
    utf8.remove_prefix(1);
    if (length == 1 || length > kLongestSequence) {
        return kMalformed;
    }
    for (int i = 1; i < length; ++i) {
        if (utf8.empty() || std::countl_one(front()) != 1) {
            return kMalformed;
        }
        character = character << kBitsPerFollower | (front() & 0x3f);
        utf8.remove_prefix(1);
    }
    return character;
}

void Font::reportMissingGlyph(std::string_view fontFile, char32_t character) {
    reportMissing(std::string(fontFile) + formatText(" U+%04X", static_cast<unsigned>(character)),
                  "no such glyph");
}

} // namespace drova
