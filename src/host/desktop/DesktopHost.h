#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/HostBridge.h"

namespace drova {

/// The desktop's answers to the game. It has no leaderboards, advertisements or shop, so those calls are only
/// logged; its version number follows the packed pictures, so that new art is converted again.
class DesktopHost : public HostBridge {
public:
    explicit DesktopHost(std::vector<std::filesystem::path> assetFolders)
        : assetFolders_(std::move(assetFolders)) {}

    std::optional<int> call(const HostMethod& method, std::span<const int> arguments) override;

private:
    int versionOfPictures() const;

    std::vector<std::filesystem::path> assetFolders_;
};

} // namespace drova
