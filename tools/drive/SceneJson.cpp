/*
 * Turns a node and all its descendants into nested JSON objects. Each object takes the fields
 * common to all nodes first, then whatever the node's own describe() adds through the same
 * NodeDescription, and last an array of children, each made by a recursive call.
 */
#include "drive/SceneJson.h"

#include "drive/NodeQuery.h"

namespace drova {

namespace {

struct JsonDescription : NodeDescription {
    void text(std::string_view field, std::string_view value) override {
        json[std::string(field)] = std::string(value);
    }

    /// Whole numbers are written without a fraction, so that a script can use them as indices.
    void number(std::string_view field, double value) override {
        // 3.0 is written as 3, while 0.5, or a whole number too large for an int, stays real.
        const Json::Value real(value);
        json[std::string(field)] = real.isInt() ? Json::Value(real.asInt()) : real;
    }

    void flag(std::string_view field, bool value) override { json[std::string(field)] = value; }

    Json::Value json;
};

} // namespace

Json::Value sceneJson(const Node& node) {
    const Point position = screenPosition(node);
    JsonDescription description;
    description.text("class", className(node));
    description.number("x", position.x);
    description.number("y", position.y);
    description.number("w", node.getContentSize().width);
    description.number("h", node.getContentSize().height);
    description.number("rotation", node.getRotation());
    description.number("scale", node.getScale());
    description.number("opacity", node.getOpacity());
    description.number("z", node.getZOrder());
    description.number("tag", node.getTag());
    description.flag("visible", node.isShown());
    // Comes after the common fields, so a field given here under the same name replaces the common
    // one.
    node.describe(description);

    Json::Value& children = description.json["children"] = Json::arrayValue;
    for (const auto& child : node.getChildren()) {
        children.append(sceneJson(*child));
    }
    // A member of a local is not moved by itself on return, and without the move the whole subtree
    // would be copied at each level.
    return std::move(description.json);
}

} // namespace drova
