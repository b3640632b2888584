#pragma once

#include <json/value.h>

#include <iosfwd>
#include <string_view>

namespace drova {

class Driver;

/// Carries out one line of a script and gives the reply. A bad command changes nothing.
Json::Value runCommand(Driver& driver, std::string_view line);

/// Answers each line of the script with one line of JSON, flushed, until the script ends.
void runScript(Driver& driver, std::istream& script, std::ostream& replies);

} // namespace drova
