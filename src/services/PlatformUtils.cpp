/*
 * Fetches the platform version from the host activity and keeps it in one shared object for later
 * reads.
 */
#include "services/PlatformUtils.h"

#include "engine/core/Shared.h"
#include "services/HostActivity.h"

namespace drova {

namespace {

struct Platform {
    int mPlatformVersion = PlatformUtils::kUnknownVersion;
};

} // namespace

void PlatformUtils::init() {
    Shared<Platform>::get().mPlatformVersion =
        callHostActivity("getPlatformVersion", "(I)I", {0}).value_or(kUnknownVersion);
}

// Gives kUnknownVersion before init, or when the host returned no value.
int PlatformUtils::getPlatformVersion() {
    return Shared<Platform>::get().mPlatformVersion;
}

} // namespace drova
