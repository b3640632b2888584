/*
 * Reads property lists through pugixml, where keys and values are siblings that entries pairs up.
 * Names and texts are views into the document, so they last only as long as it does.
 */
#include "engine/core/PropertyList.h"

namespace drova {

namespace {

bool isA(pugi::xml_node node, std::string_view kind) {
    return kind == node.name();
}

} // namespace

bool Property::isDictionary() const {
    return isA(node_, "dict");
}

bool Property::isPlain() const {
    return node_.type() == pugi::node_element && !isDictionary() && !isA(node_, "array");
}

std::string_view Property::text() const {
    return isA(node_, "true") || isA(node_, "false") ? node_.name() : node_.text().get();
}

std::vector<std::pair<std::string_view, Property>> Property::entries() const {
    std::vector<std::pair<std::string_view, Property>> found;
    for (const pugi::xml_node key : node_.children("key")) {
        // A key followed at once by another key has no value and is skipped. A last key with
        // nothing after it is kept, with an absent value.
        if (const pugi::xml_node value = key.next_sibling(); !isA(value, "key")) {
            found.emplace_back(key.text().get(), Property(value));
        }
    }
    return found;
}

Property Property::operator[](std::string_view key) const {
    for (const auto& [name, value] : entries()) {
        if (name == key) {
            return value;
        }
    }
    return Property();
}

PropertyList::PropertyList(std::string_view bytes) {
    // Blank text is kept only where it is an element's sole content, so indentation never stands
    // between a key and its value.
    if (!document_.load_buffer(bytes.data(), bytes.size(),
                               pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        // A failed parse can leave half a tree behind.
        document_.reset();
    }
}

} // namespace drova
