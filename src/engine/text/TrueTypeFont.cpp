/*
 * Sets text in an SDL_ttf face and turns each drawn text into one texture. load shares one font
 * among callers with the same file and rounded size. layOut reports lacking glyphs, measures and
 * only then renders, so the layout has its size even when no picture is made. A null face leaves
 * the layout untouched.
 */
#include "engine/text/TrueTypeFont.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/ImageFile.h"
#include "engine/draw/Renderer.h"

namespace drova {

namespace {
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr Uint32 kWrapAtLineFeedsOnly = 0;
} // namespace

TrueTypeFont::TrueTypeFont(std::string_view file, int size) : file_(file) {
    TTF_Init();
    const auto path = files().fullPath(file);
    face_ = path ? TTF_OpenFont(path->c_str(), size) : nullptr;
    if (face_ == nullptr) {
        reportMissing(file, path ? "not a readable TrueType font" : "not found");
    }
}

TrueTypeFont::~TrueTypeFont() {
    // The face must close while the library is still up. TTF_Quit pairs with the constructor's
    // TTF_Init.
    TTF_CloseFont(face_);
    TTF_Quit();
}

std::shared_ptr<const TrueTypeFont> TrueTypeFont::load(std::string_view file, float size) {
    // Whole points of at least 1 make the key, so 31.6 and 32.4 share a font of 32, and 0.3 opens
    // at 1.
    const int points = std::max(static_cast<int>(std::lround(size)), 1);
    auto& loaded = Shared<NameMap<std::shared_ptr<const TrueTypeFont>>>::get();
    return findOrMake(loaded, std::string(file) + formatText(" %d", points),
                      [&] { return std::make_shared<TrueTypeFont>(file, points); });
}

void TrueTypeFont::layOut(std::string_view utf8, TextLayout& layout) const {
    if (face_ == nullptr || utf8.empty()) {
        return;
    }
    reportMissingGlyphs(utf8);
    layout.size = measure(utf8);
    if (!isDrawing() || std::max(layout.size.width, layout.size.height) > kMaxImageSide) {
        return;
    }
    const std::string text(utf8);
    if (auto image =
            takeImage(TTF_RenderUTF8_Blended_Wrapped(face_, text.c_str(), kWhite, kWrapAtLineFeedsOnly))) {
        layout.pieces.push_back({{{}, image->size()}, {}});
        layout.texture = director().renderer().createTexture(std::move(*image));
    }
}

void TrueTypeFont::reportMissingGlyphs(std::string_view utf8) const {
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        if (character != '\n' && TTF_GlyphIsProvided32(face_, character) == 0) {
            reportMissingGlyph(file_, character);
        }
    }
}

/// The size comes from the font's own figures, so it is the same whether the text is drawn or not.
Size TrueTypeFont::measure(std::string_view utf8) const {
    int widest = 0;
    int height = TTF_FontHeight(face_) - TTF_FontLineSkip(face_);
    while (!utf8.empty()) {
        const std::string line(utf8.substr(0, utf8.find('\n')));
        int width = 0;
        TTF_SizeUTF8(face_, line.c_str(), &width, nullptr);
        widest = std::max(widest, width);
        height += TTF_FontLineSkip(face_);
        // The 1 passes the line feed. The last line may have none, and remove_prefix must not go
        // beyond the end.
        utf8.remove_prefix(std::min(line.size() + 1, utf8.size()));
    }
    return {static_cast<float>(widest), static_cast<float>(height)};
}

} // namespace drova
