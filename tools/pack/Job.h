#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace drova::pack {

// One step of packing: it reads its inputs and writes its outputs, and touches nothing else. Jobs run
// side by side in any order, and one runs again only when an input, or the packer itself, has changed.
// The folders of the outputs exist by the time `run` is called.
struct Job {
    std::string name; // Unique; shown in the progress lines.
    std::vector<std::filesystem::path> inputs;
    std::vector<std::filesystem::path> outputs;
    std::function<void()> run;
};

// Where the sources are, and where the packed files go.
struct Folders {
    std::filesystem::path content;
    std::filesystem::path assets;
};

// A source that cannot be packed. It stops the build with the file's name and the reason.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}

    // The same fault, told with where it was met, as in "while drawing logo.png for sheets/menu.sheet".
    SourceError(const SourceError& fault, const std::string& where)
        : std::runtime_error(std::string(fault.what()) + ", " + where) {}
};

// Runs the step, and blames the file for whatever is wrong with its values.
template <typename Step>
auto blaming(const std::filesystem::path& file, Step step) {
    try {
        return step();
    } catch (const std::invalid_argument& error) {
        throw SourceError(file, error.what());
    }
}

} // namespace drova::pack
