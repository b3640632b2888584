#pragma once

#include <string_view>

#include "model/Level.h"
#include "services/GameModes.h"

namespace drova {

/// Reads level files. Whatever cannot be read is left at its default, down to a level with nothing in it.
class LevelFactory {
public:
    static Level createLevel(GameModes mode, int level);

    /// The source names the bytes in the log.
    static Level parse(std::string_view bytes, std::string_view source);
};

} // namespace drova
