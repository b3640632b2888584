/*
 * Spells a host call as text, with a comma before each argument but the first; no arguments give
 * empty brackets.
 */
#include "engine/core/HostBridge.h"

namespace drova {

std::string describeCall(const HostMethod& method, std::span<const int> arguments) {
    std::string list;
    for (const int argument : arguments) {
        list += (list.empty() ? "" : ",") + std::to_string(argument);
    }
    return std::string(method.name) + "(" + list + ")";
}

} // namespace drova
