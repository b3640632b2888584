#pragma once

#include <filesystem>

#include "pack/sound/Performance.h"

namespace drova::pack {

// Writes Ogg Vorbis or MP3, as the file's name says. The same recording always gives the same bytes.
void writeSoundFile(const std::filesystem::path& file, const Recording& recording);

} // namespace drova::pack
