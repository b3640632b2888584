#pragma once

namespace drova {

/// How a platform shows an advertisement. This one has none to show.
class PlatformDelegate {
public:
    virtual ~PlatformDelegate() = default;
    virtual void showSpotAD() {}
};

/// Leaves the advertisement to the host activity.
class AndroidPlatformDelegate : public PlatformDelegate {
public:
    void showSpotAD() override;
};

} // namespace drova
