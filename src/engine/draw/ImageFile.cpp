/*
 * Measures, decodes and writes picture files. The declared size is read from the header first, and
 * decoding goes ahead only if it is within kMaxImageSide. PNGs then go through libpng and the rest
 * through SDL_image, and both paths end in an Image of RGBA pixels. Writing goes through libpng
 * alone, and convertToPng joins both halves by way of a draft file.
 */
#include "engine/draw/ImageFile.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include "engine/Engine.h"

namespace drova {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngMark = "\x89PNG\r\n\x1a\n";

/// Reads numbers out of a file's header. Bytes beyond its end read as 0.
struct Header {
    std::string_view bytes;

    bool has(std::string_view mark, std::size_t offset) const {
        // The offset is tested first because substr throws when it starts beyond the end.
        return offset <= bytes.size() && bytes.substr(offset).starts_with(mark);
    }

    std::uint32_t byte(std::size_t offset) const {
        return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
    }

    // The first byte weighs most: 01 02 gives 258.
    std::uint32_t bigEndian(std::size_t offset, int count) const {
        return count == 0 ? 0 : bigEndian(offset, count - 1) << 8 | byte(offset + count - 1);
    }

    // The last byte weighs most: 01 02 gives 513.
    std::uint32_t littleEndian(std::size_t offset, int count) const {
        return count == 0 ? 0 : littleEndian(offset + 1, count - 1) << 8 | byte(offset);
    }
};

// Tests the whole numbers before they become floats, and so keeps a false header from causing a
// huge allocation.
std::optional<Size> saneSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) {
        return std::nullopt;
    }
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> measureWebp(Header header) {
    constexpr std::size_t kChunkName = 12;
    constexpr std::size_t kHeaderLength = 30;
    constexpr std::uint32_t kFourteenBits = 0x3fff;
    if (header.bytes.size() < kHeaderLength) {
        return std::nullopt;
    }
    if (header.has("VP8X", kChunkName)) {
        // The extended format stores each side less one, in three bytes: 7f 02 00 is 639, for a
        // side of 640.
        return saneSize(header.littleEndian(24, 3) + 1, header.littleEndian(27, 3) + 1);
    }
    if (header.has("VP8L", kChunkName)) {
        // The lossless format packs both sides, each less one, into 14 bits apiece with the width
        // lowest: 0x40003 gives 4 x 17.
        const std::uint32_t both = header.littleEndian(21, 4);
        return saneSize((both & kFourteenBits) + 1, (both >> 14 & kFourteenBits) + 1);
    }
    // The lossy format stores the sides as they are. The top two bits of each field are a scaling
    // hint and are masked off.
    return saneSize(header.littleEndian(26, 2) & kFourteenBits, header.littleEndian(28, 2) & kFourteenBits);
}

/// Steps from segment to segment until one opens the frame.
std::optional<Size> measureJpeg(Header header) {
    constexpr std::uint32_t kMarker = 0xff;
    constexpr std::uint32_t kBaselineFrame = 0xc0;
    constexpr std::uint32_t kProgressiveFrame = 0xc2;
    constexpr std::size_t kFrameLength = 9;
    // Starts behind the two-byte opening mark. A segment's length counts its own two bytes but not
    // the marker's, hence the 2 added to each step: from offset 2, a length of 16 leads to 20.
    // Even a length of 0 moves on, so the loop ends.
    for (std::size_t offset = 2;
         header.byte(offset) == kMarker && offset + kFrameLength <= header.bytes.size();
         offset += 2 + header.bigEndian(offset + 2, 2)) {
        if (const auto kind = header.byte(offset + 1); kind >= kBaselineFrame && kind <= kProgressiveFrame) {
            // A frame segment gives the height before the width.
            return saneSize(header.bigEndian(offset + 7, 2), header.bigEndian(offset + 5, 2));
        }
    }
    return std::nullopt;
}

/// Read through SDL_image, a damaged PNG would have libpng write its own lines to standard error.
std::optional<Image> decodePng(std::string_view bytes) {
    // Both libpng calls release what they hold when they fail, so the early returns need no
    // cleanup. decodeImage has already checked the size, which bounds the memory taken here.
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image = Image::blank(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return image;
}

/// libpng reports a failure by jumping back here, so nothing in this function may have a destructor.
bool encodePng(const Image& image, std::FILE* file) {
    const auto failQuietly = [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, nullptr);
    png_infop info = png_create_info_struct(png);
    // Given a null png, png_create_info_struct returns null as well, so this one test covers both
    // failures.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Returns 0 when first called, and 1 when failQuietly jumps back. Neither png nor info changes
    // after this point, so both still hold their values after a jump.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // The player waits for this on the first launch: speed counts for more than size.
    png_set_compression_level(png, Z_BEST_SPEED);
    // The Sub filter stores each pixel as its difference from the left neighbour. Even areas
    // become runs of zeros, which run-length matching packs quickly.
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, image.width, image.height, CHAR_BIT, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Counts in pixels, not rows: for a width of 640 it goes 0, 640, 1280.
    for (std::size_t row = 0; row < image.pixels.size(); row += image.width) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels[row]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<Size> measureImage(std::string_view bytes) {
    const Header header{bytes};
    if (header.has(kPngMark, 0) && header.has("IHDR", 12)) {
        return saneSize(header.bigEndian(16, 4), header.bigEndian(20, 4));
    }
    if (header.has("RIFF", 0) && header.has("WEBPVP8", 8)) {
        return measureWebp(header);
    }
    return header.has("\xff\xd8", 0) ? measureJpeg(header) : std::nullopt;
}

std::optional<Image> decodeImage(std::string_view bytes) {
    // SDL takes the length as an int, so a longer input is refused before the cast below.
    if (bytes.size() > INT_MAX || !measureImage(bytes)) {
        return std::nullopt;
    }
    if (bytes.starts_with(kPngMark)) {
        return decodePng(bytes);
    }
    // SDL_TRUE has SDL_image close the stream even on failure. A null surface is passed on and
    // gives nothing.
    return takeImage(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Image> takeImage(SDL_Surface* surface) {
    // Owned from the start, so every way out frees it.
    Surface owned(surface, SDL_FreeSurface);
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset frees the old surface. If it fails, the null result is
        // caught below.
        owned.reset(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!owned) {
        return std::nullopt;
    }
    Image image{owned->w, owned->h};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        // Copied row by row because the pitch may exceed the width of the pixels.
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<char*>(owned->pixels) + y * owned->pitch);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

bool writePng(const Image& image, const std::filesystem::path& target) {
    // An empty picture is refused before fopen, which would otherwise cut an existing target to
    // nothing.
    std::FILE* file = image.pixels.empty() ? nullptr : std::fopen(target.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool encoded = encodePng(image, file);
    // The file is closed whether or not the encoding worked. Buffered bytes may fail to be written
    // only at this point, so the result of closing counts too.
    return std::fclose(file) == 0 && encoded;
}

bool convertToPng(std::string_view packagedFile, const std::filesystem::path& target) {
    const auto image = files().parse(packagedFile, kMostImageBytes, decodeImage, "not a readable picture");
    // The draft lies beside the target, so the rename stays within one file system and can replace
    // the target in one step.
    const std::filesystem::path draft = target.native() + ".part";
    std::error_code error;
    if (image && writePng(*image, draft)) {
        std::filesystem::rename(draft, target, error);
        if (!error) {
            return true;
        }
    }
    // Also reached when no draft was made, which remove does not treat as an error.
    std::filesystem::remove(draft, error);
    return false;
}

} // namespace drova
