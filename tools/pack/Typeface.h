#pragma once

#include <hb.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace drova::pack {

// The game's one display face. Words are turned into outlines straight from its file, so a picture never
// depends on which other fonts a machine has. Figures are lining and all of one width, so that a running
// score does not jitter.
class Typeface {
public:
    struct Style {
        double size = 0; // Of the em square.
        double letterSpacing = 0;
    };

    explicit Typeface(const std::filesystem::path& file);

    double capitalHeight(double size) const;
    double width(std::string_view text, Style style) const;

    // SVG path data for the text, whose baseline starts at (x, y).
    std::string outline(std::string_view text, Style style, double x, double y) const;

    // A TrueType file with only these characters, and the same figures as the pictures have.
    std::string subset(std::u32string_view characters) const;

private:
    double scale(double size) const;

    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font_;
};

} // namespace drova::pack
