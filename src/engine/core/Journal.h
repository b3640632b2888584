#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

/// What a game did that cannot be seen on its screen.
struct Events {
    using Lines = std::vector<std::string>;

    Lines log;
    Lines errors;
    Lines printed;
    Lines sounds;  ///< Files that were really started.
    Lines host;    ///< Calls, as "submitScore(1,42)".
    Lines missing; ///< Files, frames and glyphs that were asked for and not found.
};

/// Where the log goes during one launch: to the terminal, or into events that a test can read.
///
/// The newest journal is the current one. With none, errors and printed lines go to the terminal.
class Journal {
public:
    struct Options {
        bool verbose = false; ///< Writes the debug log to standard error.
        bool record = false;  ///< Keeps events, and leaves standard output alone.
        bool quiet = false;   ///< Keeps errors off standard error.
    };

    explicit Journal(Options options);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    static Journal& current();

    bool wantsDebugLog() const { return options_.verbose || options_.record; }

    void debug(std::string_view line);
    void error(std::string_view line);
    void print(std::string_view line);
    void missing(std::string_view name, std::string_view reason);
    void sound(std::string_view file) { record(events_.sounds, file); }
    void hostCall(std::string_view call) { record(events_.host, call); }

    const Events& events() const { return events_; }
    Events takeEvents();

private:
    void record(Events::Lines& lines, std::string_view line) const;

    Options options_;
    Journal* previous_;
    Events events_;
    std::set<std::string, std::less<>> reportedMissing_;
};

} // namespace drova
