#include "pack/sound/SoundFile.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "pack/Job.h"

namespace drova::pack {
namespace {

constexpr double kOggCompression = 0.4;
constexpr double kMp3Compression = 0.3;
constexpr size_t kBlockLength = 4096;

void encode(const std::filesystem::path& file, int format, double compression, const Recording& recording) {
    SF_INFO info{.samplerate = kSampleRate, .channels = 2, .format = format};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_WRITE, &info),
                                                              sf_close);
    if (!sound) {
        throw SourceError(file, sf_strerror(nullptr));
    }
    sf_command(sound.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

    // In blocks, because the Vorbis encoder copies what it is given on to the stack.
    std::vector<float> block;
    for (size_t start = 0; start < recording.size(); start += kBlockLength) {
        block.clear();
        for (size_t i = start; i < std::min(recording.size(), start + kBlockLength); ++i) {
            block.insert(block.end(), {recording[i].left, recording[i].right});
        }
        if (sf_write_float(sound.get(), block.data(), std::ssize(block)) != std::ssize(block)) {
            throw SourceError(file, sf_strerror(sound.get()));
        }
    }
}

// libsndfile draws an Ogg stream's serial number at random; this puts a fixed one on every page.
void fixSerialNumber(const std::filesystem::path& file) {
    constexpr int kSerialOffset = 14;
    constexpr std::string_view kSerial = "Drov";

    const auto size = static_cast<long>(std::filesystem::file_size(file));
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    char* bytes = ogg_sync_buffer(&pages, size);
    stream.read(bytes, size);
    ogg_sync_wrote(&pages, size);
    for (ogg_page page; ogg_sync_pageout(&pages, &page) == 1;) {
        std::ranges::copy(kSerial, page.header + kSerialOffset);
        ogg_page_checksum_set(&page);
    }
    stream.seekp(0).write(bytes, size).flush();
    ogg_sync_clear(&pages);
    if (!stream) {
        throw SourceError(file, "cannot be written");
    }
}

} // namespace

void writeSoundFile(const std::filesystem::path& file, const Recording& recording) {
    if (file.extension() == ".mp3") {
        // The encoder notes its own padding in the first frame, so that a player can loop without a gap.
        encode(file, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, kMp3Compression, recording);
    } else {
        encode(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, kOggCompression, recording);
        fixSerialNumber(file);
    }
}

} // namespace drova::pack
