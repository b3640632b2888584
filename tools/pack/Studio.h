#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pack/Picture.h"
#include "pack/Typeface.h"
#include "pack/Values.h"

namespace drova::pack {

// A picture that is ready to be painted, and the files that decide how it will look.
struct Artwork {
    std::vector<std::filesystem::path> inputs;
    std::function<Picture()> paint; // May be called on any thread.
};

// What every picture is made with: the content folder, the palette, the typeface, and the painters, which
// are the pictures that code makes. It must outlive the artworks that it prepares and the jobs that hold
// them.
class Studio {
public:
    // Gets the parameters of a recipe's line, with the palette behind them.
    using Painter = std::function<Artwork(const Studio&, const Values&)>;

    explicit Studio(std::filesystem::path content);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    // A recipe calls it as "@name".
    void addPainter(const std::string& name, Painter painter) { painters_['@' + name] = std::move(painter); }

    // `source` is a painter or an SVG file under the content folder. Make `parameters` as Values(&palette()).
    Artwork prepare(const std::string& source, const Values& parameters) const;

    const std::filesystem::path& content() const { return content_; }
    const Values& palette() const { return palette_; }
    const Typeface& typeface() const { return typeface_; }
    std::filesystem::path paletteFile() const { return content_ / "palette"; }
    static std::filesystem::path typefaceFile();

private:
    std::filesystem::path content_;
    Values palette_;
    Typeface typeface_;
    std::map<std::string, Painter> painters_;
};

} // namespace drova::pack
