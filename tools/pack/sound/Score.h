#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/sound/Instrument.h"

namespace drova::pack {

// One note: its pitch in semitones with middle C at 60, when it starts, how long it lasts and how strongly it
// is played.
struct Note {
    int pitch = 0;
    double start = 0; // In seconds, as is the length.
    double length = 0;
    double strength = 1;
};

// One instrument's line.
struct Voice {
    Instrument instrument;
    double gain = 1;
    double pan = 0; // From -1, left, to 1, right.
    std::vector<Note> notes;
};

// What one sound file is played from, be it a single click or two minutes of music.
struct Score {
    std::string file;   // Its name among the assets.
    double peak = -6;   // The level of its loudest sample, in dBFS.
    double room = 0;    // How much of the room's echo is heard.
    bool loops = false; // What still rings at the end of a loop is heard over its beginning.
    double length = 0;  // Seconds to the end of the longest voice.
    std::vector<Voice> voices;
};

// Reads every sound of a score file, in the notation of docs/content.md. Throws SourceError.
std::vector<Score> readScores(const std::filesystem::path& instruments, const std::filesystem::path& file);

} // namespace drova::pack
