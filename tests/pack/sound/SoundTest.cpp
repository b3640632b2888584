/*
 * Checks sound at both ends of its making. The packed files are decoded and measured for loudness
 * and for loops that join, with the scores of the content telling which files there should be.
 * Small scores written to a temporary folder then show how text becomes notes, how mistakes are
 * reported and that writing a sound is repeatable.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/sound/SoundFile.h"

namespace drova::pack {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Left and right in turn; none when the file cannot be read.
std::vector<float> decode(const fs::path& file) {
    // libsndfile wants the format to be 0 when a file is opened for reading, hence the braces.
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_READ, &info),
                                                              sf_close);
    // Without a file the size is 0, so nothing is read and the result stays empty. Otherwise the
    // second resize drops what could not be read.
    std::vector<float> samples(sound ? info.frames * info.channels : 0);
    samples.resize(sf_read_float(sound.get(), samples.data(), std::ssize(samples)));
    return samples;
}

// The samples must not be empty, as there would be no lowest or highest. Full scale, 1.0, gives 0
// dB, and 0.5 gives about -6.
double peakDecibels(const std::vector<float>& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-lowest, highest));
}

TEST(PackedSounds, NoneIsSilentOrClippedAndLoopsJoinWithoutAGapOrAClick) {
    const fs::path content = DROVA_CONTENT;
    int count = 0;
    for (const fs::path& file : findFiles(content, ".score")) {
        for (const Score& score : readScores(content / "sound/instruments.txt", file)) {
            SCOPED_TRACE(score.file);
            ++count;
            const std::vector<float> samples = decode(fs::path(DROVA_ASSETS) / score.file);
            ASSERT_FALSE(samples.empty());
            EXPECT_GT(peakDecibels(samples), -18);
            EXPECT_LT(peakDecibels(samples), -1);
            if (score.loops) {
                // Two samples make a frame, so half the count is compared with the score's seconds
                // times the rate, to within one frame.
                EXPECT_NEAR(samples.size() / 2.0, score.length * kSampleRate, 1);
                // The last sample is of the right channel, and so is samples[1]; the step between
                // them is what is heard when the loop starts over.
                EXPECT_NEAR(samples.back(), samples[1], 0.02);
            }
        }
    }
    // Without a least count, a folder with no scores would pass.
    EXPECT_GE(count, 19);
}

class Scores : public testing::Test {
protected:
    Scores() { fs::create_directories(folder); }
    ~Scores() override { fs::remove_all(folder); }

    Score read(const std::string& text) {
        writeFile(folder / "band", "instrument bell release=0.5 sine=1,1,0 noise=2,0.1,0.1,1");
        writeFile(folder / "tune", "sound tune.ogg tempo=120 bar=2\n" + text);
        return readScores(folder / "band", folder / "tune").at(0);
    }

    // The process number keeps tests that run side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("drova-scores-" + std::to_string(getpid()));
};

TEST_F(Scores, PhrasesFollowTheHarmonyAndLengthsCarryOn) {
    const Score score = read(
        "chord C c4 e4\nchord Bb bb3 d4\nharmony C Bb\n"
        "phrase up 1:0.5 r # a comment\n  2+f#5:1 |\n"
        "voice bell shift=12 up*2");
    std::vector<std::pair<int, double>> heard;
    for (const Note& note : score.voices.at(0).notes) {
        heard.emplace_back(note.pitch, note.start);
    }
    // Chord C is 60 and 64, and the shift of 12 makes 72 and 76. The rest takes over the length
    // 0.5, so the second note starts at beat 1, or 0.5 s. The repeat takes its pitches from Bb, 70
    // and 74, while the fixed f#5 stays at 90.
    EXPECT_EQ(heard, (decltype(heard){{72, 0}, {76, 0.5}, {90, 0.5}, {70, 1}, {74, 1.5}, {90, 1.5}}));
    EXPECT_EQ(score.length, 2);
}

TEST_F(Scores, AMistakeIsReportedWithItsFileAndLine) {
    for (const auto& [text, reason] : {std::pair{"voice bell c4 d4 e4 |", "the bar line after beat 3"},
                                       {"voice bell h4", "'h4' is not a note"},
                                       {"voice bell c4:0", "'0' must be more than 0"},
                                       {"voice bell 1", "bar 1 has no chord note 1"},
                                       {"voice bell loud=2 c4", "there is no setting 'loud'"},
                                       {"voice kazoo c4", "'kazoo' has not been defined"}}) {
        EXPECT_THAT([&] { read(text); },
                    ThrowsMessage<SourceError>(HasSubstr(std::string("tune: line 2: ") + reason)));
    }
}

// The bell has a noise part, so the noise must come out alike in both performances, and so must
// all that the encoder writes.
TEST_F(Scores, AnEffectIsTheSameBytesEveryTime) {
    const Score score = read("voice bell a4:0.2");
    writeSoundFile(folder / "first.ogg", perform(score));
    writeSoundFile(folder / "second.ogg", perform(score));
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(readFile(folder / "first.ogg") == readFile(folder / "second.ogg"));
}

} // namespace
} // namespace drova::pack
