#pragma once

namespace drova {

/// The host's version number, asked for once at launch.
class PlatformUtils {
public:
    static constexpr int kUnknownVersion = -1;

    static void init();
    static int getPlatformVersion();
};

} // namespace drova
