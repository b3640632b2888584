#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/PathGeometry.h"
#include "services/JsonDocument.h"

// What the readers of the paths, of the lines under them and of the lines' colours have in common.
namespace drova::pathfile {

/// One entry of a path file.
struct Outline {
    std::string type;
    std::vector<ControlPoint> controls;
};

std::string nameFor(std::string_view pathId);

/// Logs a failure.
std::optional<std::string> read(std::string_view file);

/// Logs that reading begins, or else that it has failed.
bool beginReading(const JsonDocument& document);

void logFailure();
void logEnd();

std::vector<Outline> outlinesOf(const JsonDocument& document);

} // namespace drova::pathfile
