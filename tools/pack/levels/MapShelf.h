#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "pack/Studio.h"
#include "pack/levels/Map.h"

namespace drova::pack {

// The maps of content/maps/ and the scenery that they are built with. Nothing is read or painted until it
// is asked for, so that a build with nothing to do stays quick. Any thread may ask.
class MapShelf {
public:
    explicit MapShelf(const Studio& studio);

    std::vector<std::string> names() const;
    bool has(const std::string& name) const { return files_.contains(name); }
    const std::filesystem::path& file(const std::string& name) const { return files_.at(name); }
    Map read(const std::string& name) const;

    // What decides the size of the scenery, and so the stretches that it covers.
    const std::vector<std::filesystem::path>& sceneryInputs() const { return sceneryInputs_; }

private:
    std::map<std::string, std::filesystem::path> files_;
    std::vector<std::filesystem::path> sceneryInputs_;
    std::shared_future<PictureSizes> sizes_;
};

} // namespace drova::pack
