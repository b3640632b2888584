/*
 * Reads the palette and turns a recipe's source into artwork. The source is first looked up among
 * the painters and otherwise taken for a drawing under the content folder. A painter must
 * therefore be added before anything that names it is prepared.
 */
#include "pack/Studio.h"

#include <sstream>

#include "pack/Drawing.h"
#include "pack/Expression.h"
#include "pack/Files.h"
#include "pack/Job.h"

namespace drova::pack {
namespace {

// Each line is a name and a colour, which may be worked out from those above it.
Values readPalette(const std::filesystem::path& file) {
    Values palette;
    std::istringstream lines(readFile(file));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, colour;
        if (!(words >> name) || name.starts_with('#')) {
            continue;
        }
        // Takes the rest of the line, so a colour's expression may contain spaces.
        std::getline(words, colour);
        try {
            if (palette.has(name)) {
                throw std::invalid_argument("is named twice");
            }
            palette.set(name, Colour::parse(evaluate(colour, palette)).hex());
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, name + ' ' + error.what());
        }
    }
    return palette;
}

} // namespace

// The palette's path is built from content_, which must therefore stay declared before palette_.
Studio::Studio(std::filesystem::path content)
    : content_(std::move(content)), palette_(readPalette(paletteFile())), typeface_(typefaceFile()) {}

std::filesystem::path Studio::typefaceFile() {
    return DROVA_TYPEFACE;
}

Artwork Studio::prepare(const std::string& source, const Values& parameters) const {
    const auto painter = painters_.find(source);
    if (painter == painters_.end() && source.starts_with('@')) {
        throw std::invalid_argument("there is no painter " + source);
    }
    Artwork artwork = painter == painters_.end() ? prepareDrawing(*this, content_ / source, parameters)
                                                 : painter->second(*this, parameters);
    // Added for painters and drawings alike, so that a change to the palette changes the stamp of
    // a job that takes these inputs.
    artwork.inputs.push_back(paletteFile());
    return artwork;
}

} // namespace drova::pack
