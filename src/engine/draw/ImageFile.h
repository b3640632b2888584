#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/draw/Image.h"

struct SDL_Surface;

namespace drova {

/// A picture that is wider or taller than this counts as damaged.
constexpr int kMaxImageSide = 8192;

/// A picture file that is larger is refused unread. The largest, a sheet converted to PNG, holds 2 MB.
constexpr std::size_t kMostImageBytes = 64 << 20;

/// The size that the first bytes of a PNG, WebP or JPEG file declare.
std::optional<Size> measureImage(std::string_view bytes);

/// PNG, WebP or JPEG.
std::optional<Image> decodeImage(std::string_view bytes);

/// Copies the pixels out of a surface that SDL has just made, and frees it. Null gives nothing.
std::optional<Image> takeImage(SDL_Surface* surface);

/// Writes straight into the target, which may be a link, a pipe or a device.
bool writePng(const Image& image, const std::filesystem::path& target);

/// Decodes a packaged picture and writes it as a PNG with its alpha. The target appears whole or not at all.
bool convertToPng(std::string_view packagedFile, const std::filesystem::path& target);

} // namespace drova
