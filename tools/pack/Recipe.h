#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Studio.h"

namespace drova::pack {

// A list of things to pack, one to a line: a name, its source, and parameters. A line whose name holds a
// {series} stands for many, and "use <file>" brings in another list. No name may come twice.
class Recipe {
public:
    struct Entry {
        std::string name;
        std::string source;
        Values parameters;
        std::filesystem::path file; // The list that it is written in.

        Artwork prepare(const Studio& studio) const;
    };

    Recipe(const Studio& studio, const std::filesystem::path& file);

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry& find(const std::string& name) const;

    // The recipe's own file, then the lists that it uses.
    const std::vector<std::filesystem::path>& files() const { return files_; }

private:
    void read(const Studio& studio, const std::filesystem::path& file);
    void add(const std::vector<std::string>& words, Entry entry);

    std::vector<Entry> entries_;
    std::vector<std::filesystem::path> files_;
};

} // namespace drova::pack
