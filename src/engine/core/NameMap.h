#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace drova {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// Things by name. Looking one up by a string view copies nothing.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

/// What the map holds under the name; the first time it is asked for, what the maker returns.
template <class T, class Maker>
const T& findOrMake(NameMap<T>& map, std::string_view name, Maker make) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : map.emplace(name, make()).first->second;
}

/// The name of a file that lies in the same folder as another.
inline std::string besideFile(std::string_view file, std::string_view neighbour) {
    return std::string(file.substr(0, file.rfind('/') + 1)).append(neighbour);
}

} // namespace drova
