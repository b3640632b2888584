#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// Finding one's way round a scene from outside, as a test, a bot or a script does.
namespace drova {

using NodeMatcher = std::function<bool(const Node&)>;

/// Without its namespace.
std::string className(const Node& node);

/// The frame or file that a sprite or a button shows, and a label's text. Empty for other nodes.
std::string imageOf(const Node& node);
std::string textOf(const Node& node);
bool isButton(const Node& node);

/// Where the node's anchor, and its middle, are on the screen.
Point screenPosition(const Node& node);
Point screenCentre(const Node& node);

NodeMatcher byClass(std::string_view name);
NodeMatcher byImage(std::string_view name);
NodeMatcher byText(std::string_view text);

/// Of the nodes that match, only those that are visible with all their ancestors.
NodeMatcher shown(NodeMatcher matcher);

/// The root and all under it that match: a parent before its children, and those in drawing order.
std::vector<Node*> findAllIn(Node& root, const NodeMatcher& matcher);

} // namespace drova
