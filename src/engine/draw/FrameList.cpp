/*
 * Turns the property list of a sheet into a texture name and named boxes, with each box parsed
 * from text on its own.
 */
#include "engine/draw/FrameList.h"

#include <array>
#include <charconv>

#include "engine/core/PropertyList.h"
#include "engine/draw/ImageFile.h"

namespace drova {

namespace {

/// From "{{x,y},{width,height}}".
std::optional<Rect> parseRect(std::string_view text) {
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        // Skips braces, commas and blanks. At the end of the text nothing remains, and from_chars
        // then fails on the empty range.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Written as a negated test so that NaN, which from_chars accepts, is refused as well.
        if (error != std::errc{} || !(number >= 0 && number <= kMaxImageSide)) {
            return std::nullopt;
        }
        text.remove_prefix(rest - text.data());
    }
    return Rect{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

} // namespace

std::optional<FrameList> FrameList::parse(std::string_view bytes) {
    const PropertyList document(bytes);
    const Property frames = document.top()["frames"];
    if (!frames.isDictionary()) {
        return std::nullopt;
    }
    FrameList list{std::string(document.top()["metadata"]["textureFileName"].text())};
    for (const auto& [name, frame] : frames.entries()) {
        if (const auto rect = parseRect(frame["frame"].text())) {
            list.frames.push_back({std::string(name), *rect});
        }
    }
    return list;
}

} // namespace drova
