#pragma once

#include "engine/scene/Node.h"

namespace drova {

/// A text, anchored at its centre and as large as its lines.
class Label : public Node {
public:
    static std::shared_ptr<Label> withBitmapFont(std::string_view fontFile, std::string_view text);
    static std::shared_ptr<Label> withTrueType(std::string_view fontFile, float size, std::string_view utf8);

    /// The picture holds cells of one size, in the order of their character codes.
    static std::shared_ptr<Label> withCharMap(std::string_view pictureFile, Size cell, char first,
                                              std::string_view text);

    const std::string& getString() const;

    /// The text it already shows costs nothing.
    void setString(std::string_view text);

    void enableShadow(Color color, Point offset);

    void describe(NodeDescription& description) const override;
};

} // namespace drova
