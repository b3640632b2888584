/*
 * Finds nodes in a scene tree by what they report of themselves. A matcher is a yes-or-no function
 * on a node: by() makes one from a property and the value it must equal, shown() narrows one down,
 * and findAllIn() tries it on a node and its descendants. Image, text and button come from Field,
 * which has the node describe itself and keeps the one entry wanted.
 */
#include "drive/NodeQuery.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace drova {

namespace {

/// Picks one field out of a node's description.
struct Field : NodeDescription {
    Field(const Node& node, std::string_view field) : wanted(field) { node.describe(*this); }

    void text(std::string_view field, std::string_view value) override {
        if (field == wanted) {
            // A node that reports no such field leaves this empty, and imageOf() and textOf() then
            // return it so.
            asText = value;
        }
    }
    void number(std::string_view, double) override {}
    void flag(std::string_view field, bool value) override { asFlag = field == wanted ? value : asFlag; }

    std::string_view wanted;
    std::string asText;
    bool asFlag = false;
};

void collect(Node& node, const NodeMatcher& matcher, std::vector<Node*>& found) {
    if (matcher(node)) {
        // A parent is listed before its children.
        found.push_back(&node);
    }
    for (const auto& child : node.getChildren()) {
        collect(*child, matcher, found);
    }
}

NodeMatcher by(std::string (*property)(const Node&), std::string_view value) {
    // The value is copied, as the matcher may outlive the text that the view refers to.
    return [property, value = std::string(value)](const Node& node) { return property(node) == value; };
}

} // namespace

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    // The demangled name comes from malloc(), hence std::free. On failure it is null, and the
    // mangled name serves instead.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      &std::free);
    std::string_view name = full ? full.get() : mangled;
    // Cut first, since template arguments may hold colons too, and the search for the last colon
    // would end up among them. In a name without a colon rfind() gives npos, and npos + 1 is 0, so
    // the whole name stays.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

std::string imageOf(const Node& node) {
    return Field(node, "image").asText;
}

std::string textOf(const Node& node) {
    return Field(node, "text").asText;
}

bool isButton(const Node& node) {
    return Field(node, "button").asFlag;
}

Point screenPosition(const Node& node) {
    const Node* parent = node.getParent();
    // A node's position is in its parent's space, so the parent converts it. Without a parent it
    // is taken as it stands.
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

Point screenCentre(const Node& node) {
    const Size size = node.getContentSize();
    // This point is in the node's own space, (50, 20) for a node of 100 by 40, so the node itself
    // converts it.
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

NodeMatcher byClass(std::string_view name) {
    return by(&className, name);
}

NodeMatcher byImage(std::string_view name) {
    return by(&imageOf, name);
}

NodeMatcher byText(std::string_view text) {
    return by(&textOf, text);
}

NodeMatcher shown(NodeMatcher matcher) {
    return [matcher = std::move(matcher)](const Node& node) { return node.isShown() && matcher(node); };
}

std::vector<Node*> findAllIn(Node& root, const NodeMatcher& matcher) {
    std::vector<Node*> found;
    collect(root, matcher, found);
    return found;
}

} // namespace drova
