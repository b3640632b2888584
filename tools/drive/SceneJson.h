#pragma once

#include <json/value.h>

namespace drova {

class Node;

/// A node and all under it, as the `tree` command gives them.
Json::Value sceneJson(const Node& node);

} // namespace drova
