/*
 * Renders one note of an Instrument into samples. play first works out the pitch curve, whose
 * length is also that of the note, then adds each sine partial and each noise band on top. Every
 * layer gets an envelope of its own, passed by value, and stops early once that has faded out.
 */
#include "pack/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace drova::pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kInaudible = 0.001;
constexpr double kHighestFrequency = 16000;
constexpr int kConcertPitch = 69;
constexpr double kConcertFrequency = 440;
constexpr double kVibratoOnset = 0.4;

// The level of a sound that swells, fades, and is damped once the note is let go.
class Envelope {
public:
    Envelope(double attack, double fade, double held, double release)
        : swell_(1 / (attack * kSampleRate)),
          fade_(factorFor(fade)),
          release_(factorFor(release)),
          heldFor_(std::lround(held * kSampleRate)) {}

    // Looks at the level without the swell, or a note would be over before its first sample.
    bool isOver() const { return level_ < kInaudible; }

    double next() {
        rise_ = std::min(1.0, rise_ + swell_);
        level_ *= heldFor_-- > 0 ? fade_ : fade_ * release_;
        return level_ * rise_ * rise_ * (3 - 2 * rise_);
    }

private:
    static double factorFor(double seconds) {
        // The factor that brings 1 down to kInaudible in the given time: over 1000 samples it is
        // the 1000th root of 0.001, about 0.9931. A time of 0 means no fading at all.
        return seconds > 0 ? std::pow(kInaudible, 1 / (seconds * kSampleRate)) : 1;
    }

    double swell_;
    double fade_;
    double release_;
    long heldFor_;
    double rise_ = 0;
    double level_ = 1;
};

// The note's frequency at each sample, in turns per sample.
std::vector<double> pitchCurve(const Instrument& instrument, int pitch, double seconds) {
    std::vector<double> curve(static_cast<size_t>(seconds * kSampleRate) + 1);
    for (size_t i = 0; i < curve.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double bend = instrument.bend * std::exp(-time / instrument.bendTime);
        const double vibrato = instrument.vibratoDepth * std::min(1.0, time / kVibratoOnset) *
                               std::sin(kTurn * instrument.vibratoRate * time);
        // The sum in brackets is in semitones: pitch 81 is 12 above 69 and gives 880 Hz.
        curve[i] = kConcertFrequency * std::exp2((pitch - kConcertPitch + bend + vibrato) / 12) / kSampleRate;
    }
    return curve;
}

void addPartial(const Partial& partial, Envelope envelope, const std::vector<double>& curve,
                std::vector<float>& note) {
    // A partial is dropped whole if either end of the note takes it too high: a ratio of 20 makes
    // 8800 Hz of 440 and stays, but 17600 Hz of 880 and goes.
    if (partial.ratio * std::max(curve.front(), curve.back()) * kSampleRate > kHighestFrequency) {
        return;
    }
    double phase = 0;
    for (size_t i = 0; i < note.size() && !envelope.isOver(); ++i) {
        note[i] += static_cast<float>(partial.gain * envelope.next() * std::sin(kTurn * phase));
        // Summing the steps keeps the wave unbroken while the pitch moves.
        phase += partial.ratio * curve[i];
    }
}

// White noise through a state-variable band-pass filter that follows the note's pitch.
void addNoise(const NoiseBand& noise, Envelope envelope, const std::vector<double>& curve,
              std::minstd_rand& random, std::vector<float>& note) {
    double band = 0;
    double low = 0;
    for (size_t i = 0; i < note.size() && !envelope.isOver(); ++i) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // The cap also bounds g, as tan grows without limit when the centre nears half a turn per
        // sample.
        const double centre = std::min(noise.ratio * curve[i], kHighestFrequency / kSampleRate);
        const double g = std::tan(std::numbers::pi * centre);
        const double passed = (band + g * (white - low)) / (1 + g * (g + 1 / noise.sharpness));
        band = 2 * passed - band;
        low += 2 * g * passed;
        // A narrow band holds less of the noise; this keeps a gain of 1 about as loud as a sine.
        const double makeUp = 1 / std::sqrt(2 * centre * noise.sharpness);
        note[i] += static_cast<float>(noise.gain * envelope.next() * passed * makeUp);
    }
}

} // namespace

std::vector<float> Instrument::play(int pitch, double seconds) const {
    const std::vector<double> curve = pitchCurve(*this, pitch, seconds + release);
    std::vector<float> note(curve.size());
    for (const Partial& partial : partials) {
        // Higher partials swell more slowly: with an attack of 0.01 and a bloom of 0.02, a ratio
        // of 3 takes 0.05 seconds.
        const double swell = attack + bloom * std::max(0.0, partial.ratio - 1);
        addPartial(partial, Envelope(swell, partial.fade, seconds, release), curve, note);
    }
    // Seeding by pitch gives the same note the same noise each time. The bands draw from one
    // generator in turn, so their order matters.
    std::minstd_rand random(static_cast<unsigned>(pitch) * 7919U);
    for (const NoiseBand& noise : noises) {
        addNoise(noise, Envelope(attack, noise.fade, seconds, release), curve, random, note);
    }
    return note;
}

} // namespace drova::pack
