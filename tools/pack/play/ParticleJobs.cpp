/*
 * Turns each entry of the .effects recipes into a job that writes one emitter as a property list.
 * addParticleJobs only collects paths and parameters; when a job runs, writeEmitter reads the
 * defaults, lays the source's settings over them and writes the result. Both files pass through
 * readSettings with the entry's values, so they share one format and one way of spelling keys.
 */
#include "pack/play/ParticleJobs.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "pack/Expression.h"
#include "pack/Files.h"
#include "pack/Recipe.h"

namespace drova::pack {
namespace {

namespace fs = std::filesystem;

using Settings = std::map<std::string, std::string>;

// The one setting kept as text; the others are numbers or colours.
constexpr const char* kTextureKey = "textureFileName";

// Each line is a key and its value. A colour is spread over the keys of its three channels.
Settings readSettings(const fs::path& file, const Values& values) {
    Settings settings;
    std::istringstream lines(readFile(file));
    for (std::string line; std::getline(lines, line);) {
        try {
            std::istringstream words(interpolate(line, values));
            std::string key, value;
            // A '#' before the key makes the line a remark, while one before the value marks a
            // colour.
            if (!(words >> key) || key.starts_with('#')) {
                continue;
            }
            words >> value;
            if (value.starts_with('#')) {
                const Colour colour = Colour::parse(value);
                settings[key + "Red"] = formatNumber(colour.r);
                settings[key + "Green"] = formatNumber(colour.g);
                settings[key + "Blue"] = formatNumber(colour.b);
            } else {
                settings[key] = key == kTextureKey ? value : formatNumber(parseNumber(value));
            }
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, line + ": " + error.what());
        }
    }
    return settings;
}

std::string propertyList(const Settings& settings) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    pugi::xml_node dictionary = root.append_child("dict");
    // The map is sorted by key, so the same settings give the same text. In a property list each
    // value follows its key as a sibling.
    for (const auto& [key, value] : settings) {
        dictionary.append_child("key").text() = key.c_str();
        dictionary.append_child(key == kTextureKey ? "string" : "real").text() = value.c_str();
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// The defaults name every key there is, which is how a misspelt one is caught.
void writeEmitter(const fs::path& defaults, const fs::path& source, const Values& values,
                  const fs::path& output) {
    Settings settings = readSettings(defaults, values);
    for (const auto& [key, value] : readSettings(source, values)) {
        // A colour passes only if the defaults hold all three of its channels, whether they are
        // spelt there as a colour or one by one.
        if (!settings.contains(key)) {
            throw SourceError(source, "an emitter has no setting " + key);
        }
        settings[key] = value;
    }
    writeFile(output, propertyList(settings));
}

} // namespace

void addParticleJobs(const Folders& folders, const Studio& studio, std::vector<Job>& jobs) {
    const fs::path defaults = folders.content / "effects/defaults.emitter";
    for (const fs::path& file : findFiles(folders.content, ".effects")) {
        const Recipe recipe(studio, file);
        for (const Recipe::Entry& entry : recipe.entries()) {
            const fs::path source = folders.content / entry.source;
            const fs::path output = folders.assets / entry.name;
            // The lambda copies what it uses, since the job outlives both the recipe and the
            // loop's entry.
            jobs.push_back({entry.name, {entry.file, source, defaults, studio.paletteFile()}, {output}, [=] {
                                writeEmitter(defaults, source, entry.parameters, output);
                            }});
        }
    }
}

} // namespace drova::pack
