/*
 * Turns a score into stereo samples. The notes of every voice are mixed into one recording, which
 * then goes through a single simulated hall, has its tail folded over or trimmed, and is scaled to
 * the wanted peak. All steps change the same recording in place, and their order matters: echo and
 * folding both alter the peak, so the gain has to be worked out last.
 */
#include "pack/sound/Performance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace drova::pack {
namespace {

constexpr double kEchoSeconds = 1.9;
constexpr float kTailThreshold = 0.004F;
constexpr double kFadeOutSeconds = 0.02;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// The hall's echo: eight delay lines of unrelated lengths that feed one another and lose treble as they go.
class Hall {
public:
    // The longer a line, the more it loses in a pass, so that all of them fall by 60 dB in
    // kEchoSeconds: the shortest keeps about 0.93 a pass, the longest about 0.75.
    Hall() {
        for (size_t i = 0; i < lines_.size(); ++i) {
            lines_[i].samples.resize(kLengths[i]);
            lines_[i].keep = static_cast<float>(std::pow(0.001, kLengths[i] / (kEchoSeconds * kSampleRate)));
        }
    }

    StereoSample echo(StereoSample dry) {
        // Bass is kept out, where an echo would only be mud.
        const float middle = (dry.left + dry.right) / 2;
        bass_ += kBassCut * (middle - bass_);
        const float input = middle - bass_ + kDenormalGuard;

        float sum = 0;
        // Every line is heard before any is written, since each is fed from the others' values of
        // the same moment.
        for (Line& line : lines_) {
            line.heard += kTreble * (line.samples[line.at] * line.keep - line.heard);
            sum += line.heard;
        }
        StereoSample wet;
        for (size_t i = 0; i < lines_.size(); ++i) {
            Line& line = lines_[i];
            const float neighbour = lines_[(i + 3) % lines_.size()].heard;
            // Mixing the lines this way keeps their total energy, so the echo fades only through
            // keep and the treble filter, and cannot build up.
            line.samples[line.at] = (i % 3 == 0 ? -input : input) + neighbour - 2 * sum / kLengths.size();
            line.at = (line.at + 1) % line.samples.size();
            (i % 2 == 0 ? wet.left : wet.right) += line.heard / 4;
        }
        return wet;
    }

private:
    static constexpr std::array<unsigned, 8> kLengths{887, 1153, 1471, 1801, 2179, 2593, 3049, 3571};
    static constexpr float kTreble = 0.55F;
    static constexpr float kBassCut = 0.03F;
    static constexpr float kDenormalGuard = 1e-15F;

    struct Line {
        std::vector<float> samples;
        size_t at = 0;
        float keep = 0;
        float heard = 0;
    };

    std::array<Line, kLengths.size()> lines_;
    float bass_ = 0;
};

void addVoice(const Voice& voice, Recording& mix) {
    // Pan -1 gives angle 0, all left; pan 0 gives about 0.71 on both sides, so the power stays the
    // same across the range.
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    std::map<std::pair<int, double>, std::vector<float>> played; // A tune has few different notes.
    for (const Note& note : voice.notes) {
        std::vector<float>& samples = played[{note.pitch, note.length}];
        if (samples.empty()) {
            samples = voice.instrument.play(note.pitch, note.length);
        }
        const auto left = static_cast<float>(voice.gain * note.strength * std::cos(angle));
        const auto right = static_cast<float>(voice.gain * note.strength * std::sin(angle));
        const size_t start = samplesIn(note.start);
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) {
            mix[start + i].left += samples[i] * left;
            mix[start + i].right += samples[i] * right;
        }
    }
}

void add(StereoSample from, float gain, StereoSample& to) {
    to.left += from.left * gain;
    to.right += from.right * gain;
}

void scale(StereoSample& sample, float gain) {
    sample = {sample.left * gain, sample.right * gain};
}

float levelOf(StereoSample sample) {
    return std::max(std::abs(sample.left), std::abs(sample.right));
}

float peakOf(const Recording& mix) {
    return levelOf(std::ranges::max(mix, {}, levelOf));
}

void addEcho(double room, Recording& mix) {
    // The added silence gives the echo time to ring out.
    mix.resize(mix.size() + samplesIn(kEchoSeconds));
    Hall hall;
    for (StereoSample& sample : mix) {
        add(hall.echo(sample), static_cast<float>(room), sample);
    }
}

void wrapTail(size_t length, Recording& mix) {
    // With a length of 100, sample 250 lands on 50, so a tail longer than the loop wraps round
    // more than once.
    for (size_t i = length; i < mix.size(); ++i) {
        add(mix[i], 1, mix[i % length]);
    }
    mix.resize(length);
}

// An effect holds one of the mixer's channels for as long as it lasts, so its silence is cut off.
void trimTail(Recording& mix) {
    const float threshold = peakOf(mix) * kTailThreshold;
    // The loudest sample is above the threshold, so this stops before the recording is empty.
    while (levelOf(mix.back()) < threshold) {
        mix.pop_back();
    }
    const size_t fade = samplesIn(kFadeOutSeconds);
    for (size_t i = 0; i < std::min(fade, mix.size()); ++i) {
        scale(mix[mix.size() - 1 - i], static_cast<float>(i) / static_cast<float>(fade));
    }
}

} // namespace

Recording perform(const Score& score) {
    Recording mix;
    for (const Voice& voice : score.voices) {
        addVoice(voice, mix);
    }
    // Emptiness is tested first because peakOf needs a sample; a peak of 0 would later be a
    // divisor.
    if (mix.empty() || peakOf(mix) == 0) {
        return {};
    }
    addEcho(score.room, mix);
    if (score.loops) {
        wrapTail(std::max<size_t>(1, samplesIn(score.length)), mix);
    } else {
        trimTail(mix);
    }
    // A peak of -6 dBFS makes the loudest sample about 0.5.
    const auto gain = static_cast<float>(std::pow(10, score.peak / 20) / peakOf(mix));
    for (StereoSample& sample : mix) {
        scale(sample, gain);
    }
    return mix;
}

} // namespace drova::pack
