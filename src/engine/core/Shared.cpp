#include "engine/core/Shared.h"

#include <vector>

namespace drova::detail {

namespace {

std::vector<void (*)()> shutdownCalls;

} // namespace

void atEngineShutdown(void (*cleanUp)()) {
    shutdownCalls.push_back(cleanUp);
}

void runShutdownCalls() {
    // A clean-up may bring another shared object to life, so the list can grow as it is emptied.
    while (!shutdownCalls.empty()) {
        const auto cleanUp = shutdownCalls.back();
        shutdownCalls.pop_back();
        cleanUp();
    }
}

} // namespace drova::detail
