/*
 * Turns the XML of a UI layout into a list of widget plans in file order, without making any
 * widget. parseUiFile hands each child of the layout element to parseWidget, which fills in
 * defaults and checks the limits. One bad widget refuses the whole file, so a caller never gets
 * half a screen.
 */
#include "engine/widgets/UiFile.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace drova {

namespace {

// Every text costs a texture, so a file may ask for only so many, so long and so large.
constexpr std::size_t kMostWidgets = 256;
constexpr std::size_t kLongestText = 256;
constexpr float kLargestFont = 200;
constexpr float kFarthestPlace = 100000;

std::optional<WidgetPlan::Kind> parseKind(std::string_view element) {
    using enum WidgetPlan::Kind;
    constexpr std::pair<std::string_view, WidgetPlan::Kind> kKinds[] = {
        {"place", Place}, {"picture", Picture}, {"button", Button}, {"text", Text}};
    for (const auto& [name, kind] : kKinds) {
        if (name == element) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<Color> parseColor(std::string_view text) {
    if (text.size() != std::string_view("#rrggbb").size() || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    const char* last = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so only six good digits reach the
    // end. "#f4ead2" becomes 244, 234, 210, as each cast below keeps the low eight bits.
    if (std::from_chars(text.data() + 1, last, rgb, 16).ptr != last) {
        return std::nullopt;
    }
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

// A comparison with NaN is false, so NaN is refused along with places too far off.
bool isNear(Point point) {
    return std::abs(point.x) <= kFarthestPlace && std::abs(point.y) <= kFarthestPlace;
}

std::optional<WidgetPlan> parseWidget(pugi::xml_node node) {
    const auto kind = parseKind(node.name());
    // A missing colour is white, but one that is written wrongly refuses the widget.
    const auto color = parseColor(node.attribute("color").as_string("#ffffff"));
    if (!kind || !color) {
        return std::nullopt;
    }
    const bool isText = kind == WidgetPlan::Kind::Text;
    WidgetPlan plan{
        .kind = *kind,
        .name = node.attribute("name").as_string(),
        .position = {node.attribute("x").as_float(), node.attribute("y").as_float()},
        .anchor = {node.attribute("anchorX").as_float(0.5f), node.attribute("anchorY").as_float(0.5f)},
        .file = (isText ? node.parent().attribute("font") : node.attribute("file")).as_string(),
        .text = node.child_value(),
        .fontSize = node.attribute("size").as_float(),
        .color = *color,
    };
    // Only texts are held to this. A missing size reads as 0, so a text must state one.
    const bool legible =
        plan.fontSize >= 1 && plan.fontSize <= kLargestFont && plan.text.size() <= kLongestText;
    if (!isNear(plan.position) || !isNear(plan.anchor) || (isText && !legible)) {
        return std::nullopt;
    }
    return plan;
}

} // namespace

std::optional<std::vector<WidgetPlan>> parseUiFile(std::string_view bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size()) || !document.child("layout")) {
        return std::nullopt;
    }
    std::vector<WidgetPlan> plans;
    for (const pugi::xml_node node : document.child("layout").children()) {
        auto plan = parseWidget(node);
        // The count is tested before the plan is added, so 256 widgets pass and the next one
        // refuses the file. An element of unknown name fails in parseWidget.
        if (!plan || plans.size() == kMostWidgets) {
            return std::nullopt;
        }
        plans.push_back(std::move(*plan));
    }
    return plans;
}

} // namespace drova
