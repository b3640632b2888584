#pragma once

#include <filesystem>

namespace drova::stress {

/// Fills an asset folder with a copy of every packaged level that is won or lost within seconds: its target
/// and its goals are cut down, and some have a racing chain or a tight limit, or are thick with skills.
void writeShortLevels(const std::filesystem::path& assetFolder);

} // namespace drova::stress
