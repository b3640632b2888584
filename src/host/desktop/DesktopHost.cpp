#include "desktop/DesktopHost.h"

#include <limits>

#include "engine/core/Log.h"

namespace drova {

namespace fs = std::filesystem;

namespace {

/// Reading every picture at every launch would cost more than the rest of the launch, so a picture is known
/// by its name, its size and when it was written.
std::size_t fingerprint(const fs::directory_entry& picture) {
    std::error_code ignored;
    const auto written = picture.last_write_time(ignored).time_since_epoch().count();
    return std::hash<std::string>{}(picture.path().filename().native() + "/" +
                                    std::to_string(picture.file_size(ignored)) + "/" +
                                    std::to_string(written));
}

} // namespace

std::optional<int> DesktopHost::call(const HostMethod& method, std::span<const int> arguments) {
    if (method.name == "getPlatformVersion") {
        return versionOfPictures();
    }
    logDebug("[DesktopHost] %s", describeCall(method, arguments).c_str());
    return 0;
}

int DesktopHost::versionOfPictures() const {
    std::size_t sum = 0; // A sum, because a folder lists its files in any order.
    for (const fs::path& folder : assetFolders_) {
        std::error_code ignored;
        for (const fs::directory_entry& file : fs::directory_iterator(folder / "images", ignored)) {
            if (file.path().native().ends_with(".webp")) {
                sum += fingerprint(file);
            }
        }
    }
    return static_cast<int>(sum % std::numeric_limits<int>::max());
}

} // namespace drova
