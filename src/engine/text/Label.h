#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/text/Font.h"

namespace drova {

/// A text, anchored at its centre and as large as its lines.
class Label : public Node {
public:
    Label(std::shared_ptr<const Font> font, std::string_view text);

    static std::shared_ptr<Label> withBitmapFont(std::string_view fontFile, std::string_view text);
    static std::shared_ptr<Label> withTrueType(std::string_view fontFile, float size, std::string_view utf8);

    /// The picture holds cells of one size, in the order of their character codes.
    static std::shared_ptr<Label> withCharMap(std::string_view pictureFile, Size cell, char first,
                                              std::string_view text);

    const std::string& getString() const { return text_; }

    /// The text it already shows costs nothing.
    void setString(std::string_view text);

    void enableShadow(Color color, Point offset);

    void describe(NodeDescription& description) const override;

protected:
    void draw(Canvas& canvas, const Pen& pen) const override;

private:
    struct Shadow {
        Color color;
        Point offset;
    };

    void layOut();
    void drawPieces(Canvas& canvas, const Pen& pen) const;

    std::shared_ptr<const Font> font_;
    std::string text_;
    TextLayout layout_;
    std::optional<Shadow> shadow_;
};

} // namespace drova
