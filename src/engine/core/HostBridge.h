#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace drova {

/// A static method of the program that runs the game, named as Java names it.
struct HostMethod {
    std::string_view classPath;
    std::string_view name;
    std::string_view signature;
};

/// As "submitScore(1,42)".
std::string describeCall(const HostMethod& method, std::span<const int> arguments);

/// The way from the game to its host.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// The method's result (0 when it has none), or nothing when the method is missing or fails.
    virtual std::optional<int> call(const HostMethod& method, std::span<const int> arguments) = 0;
};

} // namespace drova
