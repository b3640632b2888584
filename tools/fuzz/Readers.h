#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drova::fuzz {

/// One kind of file or stored text that the game reads.
struct Reader {
    std::string_view name;

    /// Sound examples to start from.
    std::vector<std::string> (*samples)();

    /// Reads the bytes and, if they are accepted, has the game use them. False when they are refused.
    bool (*feed)(std::string_view bytes);
};

std::span<const Reader> readers();

} // namespace drova::fuzz
