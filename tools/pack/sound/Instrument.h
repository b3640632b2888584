#pragma once

#include <vector>

namespace drova::pack {

constexpr int kSampleRate = 44100;

// A sine at `ratio` times the note's frequency. `fade` is the time in which it loses 60 dB; 0 holds it.
struct Partial {
    double ratio = 1;
    double gain = 1;
    double fade = 0;
};

// A band of noise around `ratio` times the note's frequency: a hammer's knock, a breath, a blast.
struct NoiseBand {
    double ratio = 1;
    double gain = 1;
    double fade = 0;
    double sharpness = 1;
};

// Something that sounds a note: a marble, a music box's tooth, a horn. It is a sum of sines and bands of
// noise that each die away at their own pace, which is close to how struck glass and metal behave.
// Times are in seconds and pitches in semitones, with middle C at 60.
struct Instrument {
    std::vector<Partial> partials;
    std::vector<NoiseBand> noises;
    double attack = 0.002;
    double release = 0.05; // The time in which a note that is let go loses 60 dB.
    double bloom = 0;      // Added to the attack for each step up the harmonics, as in brass.
    double bend = 0;       // How far from its pitch a note starts.
    double bendTime = 1;
    double vibratoRate = 0;
    double vibratoDepth = 0;

    // The samples of one note, its release included.
    std::vector<float> play(int pitch, double seconds) const;
};

} // namespace drova::pack
