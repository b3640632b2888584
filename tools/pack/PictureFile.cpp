/*
 * Encodes a Bitmap in memory as WebP, PNG or JPEG and writes the bytes in one go. writePicture
 * picks the encoder by the file's extension. The encoders are handed the pixel array as raw bytes,
 * so they depend on the layout of Bitmap::Pixel. When WebP or PNG encoding reports a failure, the
 * throw comes before anything is written.
 */
#include "pack/PictureFile.h"

#include <png.h>
#include <webp/encode.h>

#include <cstdio>
#include <cstdlib>
// jpeglib.h relies on <cstdio> having come first.
#include <jpeglib.h>

#include "pack/Files.h"
#include "pack/Job.h"

namespace drova::pack {
namespace {

// Four bytes in the order r, g, b, a, which the formats named to the encoders below must match.
constexpr int kChannels = sizeof(Bitmap::Pixel);
constexpr int kDefaultJpegQuality = 92;

// Low efforts: the higher ones take several times as long for files a few percent smaller.
constexpr int kLosslessEffort = 1;
constexpr int kLossyEffort = 2;

WebPConfig webpSettings(std::optional<int> quality) {
    WebPConfig config;
    WebPConfigInit(&config);
    if (quality) {
        config.quality = static_cast<float>(*quality);
        config.method = kLossyEffort;
        config.use_sharp_yuv = 1;
    } else {
        WebPConfigLosslessPreset(&config, kLosslessEffort);
    }
    config.exact = 1; // Keeps the colours bled into clear pixels.
    return config;
}

std::string encodeWebp(const Bitmap& bitmap, std::optional<int> quality) {
    std::string bytes;
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = bitmap.width;
    picture.height = bitmap.height;
    // The writer is a plain function pointer and cannot capture, so it finds the string through
    // custom_ptr. Returning 1 tells WebP to go on.
    picture.custom_ptr = &bytes;
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* source) {
        static_cast<std::string*>(source->custom_ptr)->append(data, data + size);
        return 1;
    };
    const WebPConfig config = webpSettings(quality);
    const bool encoded = WebPPictureImportRGBA(&picture, &bitmap.pixels[0].r, bitmap.width * kChannels) &&
                         WebPEncode(&config, &picture);
    // Freed before the throw, so that a failed encoding gives its memory back too.
    WebPPictureFree(&picture);
    if (!encoded) {
        throw std::runtime_error("cannot be encoded as WebP");
    }
    return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &data, &size);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = kChannels;
    // The fourth byte is ignored, so clear pixels appear in their stored colour. The colour space
    // has to be set before jpeg_set_defaults, which reads it.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < bitmap.height; ++y) {
        // The library takes rows as non-const but only reads them.
        auto* row = const_cast<JSAMPLE*>(&bitmap.at(0, y).r);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // jpeg_mem_dest allocates the buffer and leaves it to the caller; owner frees it once the
    // string is copied.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(data, std::free);
    return {data, data + size};
}

} // namespace

std::string encodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound; the call below replaces size with the true length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot be encoded as PNG: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

void writePicture(const std::filesystem::path& file, const Bitmap& bitmap, std::optional<int> quality) {
    // Extensions are compared exactly, so .jpeg and .PNG are refused. PNG ignores the quality.
    if (file.extension() == ".webp") {
        writeFile(file, encodeWebp(bitmap, quality));
    } else if (file.extension() == ".png") {
        writeFile(file, encodePng(bitmap));
    } else if (file.extension() == ".jpg") {
        writeFile(file, encodeJpeg(bitmap, quality.value_or(kDefaultJpegQuality)));
    } else {
        throw SourceError(file, "a picture is packed as .webp, .png or .jpg");
    }
}

} // namespace drova::pack
