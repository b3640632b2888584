#pragma once

#include <limits>
#include <map>
#include <optional>
#include <thread>

#include "tune/Tables.h"
#include "tune/Trial.h"

namespace drova::tune {

/// The tuner's commands, on some or all of the levels of a content folder.
class Workshop {
public:
    struct Options {
        std::filesystem::path content;
        std::optional<pack::Mode> mode; ///< All three if none.
        int first = 1;
        int last = std::numeric_limits<int>::max();
        unsigned workers = std::thread::hardware_concurrency();
    };

    explicit Workshop(Options options);

    /// Rewrites the rows' numbers, and their seeds.
    void tune();

    /// Gives each row a seed that wins. Throws std::runtime_error when a level has none; the others are kept.
    void reseed();

    /// Prints a line for each level. Given the page, which takes all levels, it rewrites the figures in it
    /// and the plot beside it.
    void measure(int games, const std::filesystem::path& page = {});

private:
    std::vector<Draft> drafts();
    pack::LevelRow& rowOf(const Draft& draft);

    Options options_;
    Tables tables_;
    std::map<std::string, pack::Map> maps_;
};

} // namespace drova::tune
