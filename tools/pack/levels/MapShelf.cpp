/*
 * Looks up maps by the stem of their file name and parses them against the painted size of each
 * scenery frame. The constructor prepares the frames and gathers the files they depend on, but the
 * painting waits in a shared future until read first needs the sizes. Asking for a name that is
 * not on the shelf throws std::out_of_range.
 */
#include "pack/levels/MapShelf.h"

#include <set>

#include "pack/Files.h"
#include "pack/Recipe.h"

namespace drova::pack {

MapShelf::MapShelf(const Studio& studio) {
    for (const std::filesystem::path& file : findFiles(studio.content() / "maps", ".map")) {
        files_[file.stem().string()] = file;
    }

    const Recipe scenery(studio, studio.content() / "scenery/scenery.frames");
    std::set<std::filesystem::path> inputs(scenery.files().begin(), scenery.files().end());
    std::map<std::string, Artwork> frames;
    for (const Recipe::Entry& entry : scenery.entries()) {
        const Artwork& artwork = frames[entry.name] = entry.prepare(studio);
        inputs.insert(artwork.inputs.begin(), artwork.inputs.end());
    }
    sceneryInputs_.assign(inputs.begin(), inputs.end());

    // The frames are captured by copy, because the constructor has returned by the time the first
    // get() paints them; later calls reuse the sizes.
    sizes_ = std::async(std::launch::deferred, [frames] {
        PictureSizes sizes;
        for (const auto& [name, artwork] : frames) {
            const Picture picture = artwork.paint();
            sizes[name] = {1.0 * picture.width(), 1.0 * picture.height()};
        }
        return sizes;
    });
}

std::vector<std::string> MapShelf::names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : files_) {
        names.push_back(name);
    }
    return names;
}

Map MapShelf::read(const std::string& name) const {
    // Threads may share a future's result, but each through a copy of its own.
    const std::shared_future<PictureSizes> sizes = sizes_;
    return parseMap(file(name), readFile(file(name)), sizes.get());
}

} // namespace drova::pack
