#pragma once

#include <pugixml.hpp>
#include <string_view>
#include <utility>
#include <vector>

namespace drova {

/// A value in a property list, valid while the list is. One that is not there reads as empty.
class Property {
public:
    explicit Property(pugi::xml_node node = {}) : node_(node) {}

    bool isDictionary() const;

    /// Neither absent, nor a dictionary, nor an array.
    bool isPlain() const;

    /// A flag reads as "true" or "false".
    std::string_view text() const;

    /// The keys and values of a dictionary, in the file's order.
    std::vector<std::pair<std::string_view, Property>> entries() const;
    Property operator[](std::string_view key) const;

private:
    pugi::xml_node node_;
};

/// An XML property list. The top of a damaged one is no dictionary.
class PropertyList {
public:
    explicit PropertyList(std::string_view bytes);

    Property top() const { return Property(document_.child("plist").child("dict")); }

private:
    pugi::xml_document document_;
};

} // namespace drova
