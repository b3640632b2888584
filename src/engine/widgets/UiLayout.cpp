#include "engine/widgets/UiLayout.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/widgets/UiFile.h"

namespace drova {

namespace {

std::shared_ptr<Node> makeWidget(const WidgetPlan& plan) {
    switch (plan.kind) {
        case WidgetPlan::Kind::Picture: return Sprite::fromFile(plan.file);
        case WidgetPlan::Kind::Button: return Button::fromFile(plan.file);
        case WidgetPlan::Kind::Text: return Label::withTrueType(plan.file, plan.fontSize, plan.text);
        case WidgetPlan::Kind::Place: break;
    }
    return std::make_shared<Node>();
}

/// A layout that is larger is refused unread. The largest holds 743 bytes.
constexpr std::size_t kMostLayoutBytes = 64 << 10;

std::vector<WidgetPlan> readPlans(std::string_view file) {
    // A failed parse becomes an empty list, so load needs no branch for it and returns a layout
    // without children.
    return files()
        .parse(file, kMostLayoutBytes, parseUiFile, "not a readable UI layout")
        .value_or(std::vector<WidgetPlan>{});
}

} // namespace

std::shared_ptr<UiLayout> UiLayout::load(std::string_view file) {
    auto layout = std::make_shared<UiLayout>();
    for (const WidgetPlan& plan : readPlans(file)) {
        Node& widget = layout->addChild(makeWidget(plan), plan.position);
        widget.setName(plan.name);
        widget.setAnchorPoint(plan.anchor);
        widget.setColor(plan.color);
    }
    return layout;
}

template <class Widget, class MakeStandIn>
Widget& UiLayout::find(std::string_view name, MakeStandIn makeStandIn) {
    for (const auto& child : getChildren()) {
        if (auto* widget = child->getName() == name ? dynamic_cast<Widget*>(child.get()) : nullptr) {
            return *widget;
        }
    }
    reportMissing(name, "no such widget");
    Widget& standIn = addChild(makeStandIn());
    standIn.setName(std::string(name));
    standIn.setVisible(false);
    return standIn;
}

Node& UiLayout::node(std::string_view name) {
    // Every child is a Node, so this finds a widget of whichever kind by its name alone.
    return find<Node>(name, [] { return std::make_shared<Node>(); });
}

Button& UiLayout::button(std::string_view name) {
    return find<Button>(name, [] { return std::make_shared<Button>(); });
}

Label& UiLayout::text(std::string_view name) {
    return find<Label>(name, [] { return std::make_shared<Label>(nullptr, ""); });
}

} // namespace drova
