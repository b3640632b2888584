#pragma once

#include <SDL_ttf.h>

#include <string>

#include "engine/text/Font.h"

namespace drova {

/// Outline letters at one size. Each text becomes a texture of its own.
class TrueTypeFont : public Font {
public:
    TrueTypeFont(std::string_view file, int size);
    ~TrueTypeFont() override;
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    /// Each file is opened once for a size. One that is missing or damaged is reported and sets no text.
    static std::shared_ptr<const TrueTypeFont> load(std::string_view file, float size);

    void layOut(std::string_view utf8, TextLayout& layout) const override;

private:
    void reportMissingGlyphs(std::string_view utf8) const;
    Size measure(std::string_view utf8) const;

    std::string file_;
    TTF_Font* face_ = nullptr;
};

} // namespace drova
