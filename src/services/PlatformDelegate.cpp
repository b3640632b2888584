/*
 * Forwards a request for an advertisement to the host activity.
 */
#include "services/PlatformDelegate.h"

#include "services/HostActivity.h"

namespace drova {

void AndroidPlatformDelegate::showSpotAD() {
    callHostActivity("showSpotAd");
}

} // namespace drova
