#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace drova {

/// A command that cannot be carried out, with what to tell whoever wrote it.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a script, read from left to right. Whatever is absent or malformed is thrown as a BadCommand
/// that calls it by the name given.
class CommandLine {
public:
    explicit CommandLine(std::string_view line);

    bool atEnd() const { return rest_.empty(); }
    void expectEnd() const;

    std::string_view word(std::string_view name);
    int count(std::string_view name);
    double number(std::string_view name, double lowest, double highest);

    /// All that is left, spaces included.
    std::string_view rest(std::string_view name);

private:
    std::string_view rest_;
};

} // namespace drova
