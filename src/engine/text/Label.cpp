/*
 * Shows a text as pieces of one texture. The font sets the text when the label is made and again
 * when the string changes; the layout is kept, and drawing just walks its pieces. The content size
 * follows the layout, so the label stays centred as its text grows.
 */
#include "engine/text/Label.h"

#include "engine/Engine.h"
#include "engine/draw/Canvas.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

namespace drova {

namespace {

/// A counter can grow to this many characters without allocating.
constexpr std::size_t kShortText = 15;

/// Letters shown at their own size blur unless they stand on whole points.
Transform snapped(Transform transform) {
    // A scaled or turned label keeps its exact place; otherwise an origin of 10.4 becomes 10.
    if (transform.xAxis == Point{1, 0} && transform.yAxis == Point{0, 1}) {
        transform.origin = {std::round(transform.origin.x), std::round(transform.origin.y)};
    }
    return transform;
}

} // namespace

Label::Label(std::shared_ptr<const Font> font, std::string_view text) : font_(std::move(font)), text_(text) {
    setAnchorPoint({0.5f, 0.5f});
    layout_.pieces.reserve(kShortText);
    layOut();
}

std::shared_ptr<Label> Label::withBitmapFont(std::string_view fontFile, std::string_view text) {
    return std::make_shared<Label>(BitmapFont::load(fontFile), text);
}

std::shared_ptr<Label> Label::withTrueType(std::string_view fontFile, float size, std::string_view utf8) {
    return std::make_shared<Label>(TrueTypeFont::load(fontFile, size), utf8);
}

std::shared_ptr<Label> Label::withCharMap(std::string_view pictureFile, Size cell, char first,
                                          std::string_view text) {
    const auto picture = textureCache().load(pictureFile);
    // A picture without a size has no cells to cut. A label without a font keeps its text and
    // shows nothing.
    if (picture->size() == Size{}) {
        return std::make_shared<Label>(nullptr, text);
    }
    auto cells = GlyphTable::ofCells(picture->size(), cell, first);
    return std::make_shared<Label>(std::make_shared<BitmapFont>(pictureFile, std::move(cells), picture),
                                   text);
}

void Label::setString(std::string_view text) {
    if (text != text_) {
        text_ = text;
        layOut();
    }
}

void Label::enableShadow(Color color, Point offset) {
    shadow_ = {color, offset};
}

void Label::describe(NodeDescription& description) const {
    description.text("text", text_);
}

void Label::layOut() {
    // Fonts add to the pieces they find, so the old ones must go first. Clearing keeps the room
    // already reserved.
    layout_.size = {};
    layout_.pieces.clear();
    if (font_) {
        font_->layOut(text_, layout_);
    }
    setContentSize(layout_.size);
}

void Label::draw(Canvas& canvas, const Pen& pen) const {
    const Transform transform = snapped(pen.transform);
    // The shadow is drawn first, to lie beneath the letters. It takes on the label's alpha and so
    // fades with it, and its offset scales and turns with the label.
    if (shadow_) {
        drawPieces(canvas, {transform * Transform{.origin = shadow_->offset},
                            tinted(shadow_->color, {.a = pen.color.a})});
    }
    drawPieces(canvas, {transform, pen.color});
}

void Label::drawPieces(Canvas& canvas, const Pen& pen) const {
    for (const auto& [source, topLeft] : layout_.pieces) {
        // Pieces count y down from the top, the canvas up from the bottom: in a text 20 high, a
        // piece 8 high at 5 gets its corner at 7.
        const Point corner{topLeft.x, layout_.size.height - topLeft.y - source.size.height};
        canvas.drawPicture(pen, layout_.texture.get(), source, {corner, source.size});
    }
}

} // namespace drova
