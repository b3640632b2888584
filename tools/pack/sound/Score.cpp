/*
 * Reads the text notation of instruments and sounds into scores. Each file is split into
 * statements, which are obeyed from top to bottom by one reader that remembers what has been
 * defined, so a name has to be defined before it is used. A sound statement opens a score and
 * resets tempo, bars and harmony; the voices after it are added to that score. Complaints are
 * thrown as invalid_argument deep down and gain their file and line in one place.
 */
#include "pack/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/Values.h"

namespace drova::pack {
namespace {

using Words = std::vector<std::string>;

// Beats are sums of lengths, so they carry rounding errors: ten times 0.1 comes to slightly less
// than 1.
constexpr double kBeatTolerance = 1e-6;
constexpr double kOffBeatStrength = 0.72;
constexpr double kOnBeatStrength = 0.86;

void require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw std::invalid_argument(complaint);
    }
}

double positive(const std::string& word) {
    const double value = parseNumber(word);
    require(value > 0, "'" + word + "' must be more than 0");
    return value;
}

// "a:b" as "a" and "b". Without the mark, the second is empty.
std::pair<std::string, std::string> cut(const std::string& word, char mark) {
    const size_t at = word.find(mark);
    return {word.substr(0, at), at == std::string::npos ? "" : word.substr(at + 1)};
}

// The pitch of "c4", "f#5" or "bb2".
int namedPitch(const std::string& name) {
    // The place in the string is the number of semitones above c, with spaces for the black keys.
    // So "c4" is 12 * 5 + 0 = 60, "f#5" is 12 * 6 + 5 + 1 = 78 and "bb2" is 12 * 3 + 11 - 1 = 46.
    const size_t step = std::string_view("c d ef g a b").find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // An empty name fails the first test, which keeps back() from being called on it.
    require(step != std::string::npos && (name.size() == 2 || altered) && std::isdigit(name.back()),
            "'" + name + "' is not a note or a phrase");
    const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
    return 12 * (name.back() - '0' + 1) + static_cast<int>(step) + alteration;
}

template <class Value>
const Value& named(const std::map<std::string, Value>& known, const std::string& name) {
    require(known.contains(name), "'" + name + "' has not been defined");
    return known.at(name);
}

bool isWhole(double value) {
    return std::abs(value - std::round(value)) < kBeatTolerance;
}

// Reads statements: a keyword and its words, carried on by the lines that are indented under it.
class ScoreReader {
public:
    void read(const std::filesystem::path& file) {
        for (const auto& [line, words] : statementsOf(file)) {
            try {
                obey(words.front(), {words.begin() + 1, words.end()});
            } catch (const std::invalid_argument& error) {
                // The line is the one on which the statement begins, even if the mistake is in a
                // line carried on under it.
                throw SourceError(file, "line " + std::to_string(line) + ": " + error.what());
            }
        }
    }

    const std::vector<Score>& scores() const { return scores_; }

private:
    // Gives the words of each statement by the number of its first line. The map's order is the
    // order in the file, and its last key is the statement that an indented line carries on.
    static std::map<int, Words> statementsOf(const std::filesystem::path& file) {
        std::istringstream stream(readFile(file));
        std::map<int, Words> statements;
        std::string text;
        for (int line = 1; std::getline(stream, text); ++line) {
            const bool carriesOn = text.starts_with(' ') && !statements.empty();
            const int owner = carriesOn ? statements.rbegin()->first : line;
            std::istringstream words(text);
            // A word that starts with '#' ends the line as a comment, while "f#5" is still a note.
            // A line without words adds no entry, so every statement has at least its keyword.
            for (std::string word; words >> word && !word.starts_with('#');) {
                statements[owner].push_back(word);
            }
        }
        return statements;
    }

    // Calls `use(setting, value)` for each "setting=value" and returns the other words.
    template <class Use>
    static Words takeSettings(const Words& words, Use use) {
        Words others;
        for (const std::string& word : words) {
            // Only the first '=' divides the word. A setting without a value, such as "gain=", is
            // returned among the other words, for the caller to judge.
            const auto [setting, value] = cut(word, '=');
            if (value.empty()) {
                others.push_back(word);
            } else {
                require(use(setting, value), "there is no setting '" + setting + "'");
            }
        }
        return others;
    }

    void obey(const std::string& keyword, const Words& words) {
        require(!words.empty(), "'" + keyword + "' needs more words");
        const std::string& name = words.front();
        const Words rest(words.begin() + 1, words.end());
        if (keyword == "instrument") {
            instruments_[name] = instrumentFrom(rest);
        } else if (keyword == "phrase") {
            // Phrases used here are spelt out at once, so a stored phrase holds no references to
            // others, and defining one of those anew does not change it.
            phrases_[name] = expand(rest);
        } else if (keyword == "chord") {
            // The assignment empties the chord first, so that a second definition replaces the
            // first instead of adding to it.
            std::ranges::transform(rest, std::back_inserter(chords_[name] = {}), namedPitch);
        } else if (keyword == "harmony") {
            // A harmony has no name, so its first word is a chord too. Each chord stands for one
            // bar, and further harmony statements in the same sound add bars at the end.
            for (const std::string& chord : expand(words)) {
                harmony_.push_back(named(chords_, chord));
            }
        } else if (keyword == "sound") {
            beginSound(name, rest);
        } else {
            require(keyword == "voice", "there is no statement '" + keyword + "'");
            addVoice(named(instruments_, name), rest);
        }
    }

    static Instrument instrumentFrom(const Words& words) {
        Instrument made;
        // Sines and noises pile up when repeated, while for the other settings the last one
        // counts. Returning false makes takeSettings complain of an unknown setting.
        const Words others = takeSettings(words, [&](const std::string& setting, const std::string& value) {
            const auto [first, afterFirst] = cut(value, ',');
            const auto [second, afterSecond] = cut(afterFirst, ',');
            const auto [third, fourth] = cut(afterSecond, ',');
            if (setting == "sine") {
                made.partials.push_back({positive(first), parseNumber(second), parseNumber(third)});
            } else if (setting == "noise") {
                made.noises.push_back(
                    {positive(first), parseNumber(second), parseNumber(third), positive(fourth)});
            } else if (setting == "attack") {
                made.attack = positive(value);
            } else if (setting == "release") {
                made.release = positive(value);
            } else if (setting == "bloom") {
                made.bloom = positive(value);
            } else if (setting == "bend") {
                made.bend = parseNumber(first);
                made.bendTime = positive(second);
            } else if (setting == "vibrato") {
                made.vibratoRate = positive(first);
                made.vibratoDepth = parseNumber(second);
            } else {
                return false;
            }
            return true;
        });
        require(others.empty(), "an instrument has only settings");
        return made;
    }

    void beginSound(const std::string& file, const Words& words) {
        Score& score = scores_.emplace_back(Score{.file = file});
        // The reader is shared by all sounds, so what belongs to one must not leak into the next.
        // Instruments, phrases and chords are kept.
        beatSeconds_ = 1;
        barBeats_ = 0;
        harmony_.clear();
        const Words flags = takeSettings(words, [&](const std::string& setting, const std::string& value) {
            if (setting == "peak") {
                score.peak = parseNumber(value);
            } else if (setting == "room") {
                score.room = parseNumber(value);
            } else if (setting == "tempo") {
                // A tempo of 120 makes a beat last half a second.
                beatSeconds_ = 60 / positive(value);
            } else if (setting == "bar") {
                barBeats_ = positive(value);
            } else {
                return false;
            }
            return true;
        });
        score.loops = flags == Words{"loop"};
        require(flags.empty() || score.loops, "a sound has only settings and 'loop'");
    }

    void addVoice(const Instrument& instrument, const Words& words) {
        require(!scores_.empty(), "a voice must follow a sound");
        Voice voice{.instrument = instrument};
        int shift = 0;
        const Words line = takeSettings(words, [&](const std::string& setting, const std::string& value) {
            if (setting == "gain") {
                voice.gain = positive(value);
            } else if (setting == "pan") {
                voice.pan = parseNumber(value);
            } else if (setting == "shift") {
                shift = static_cast<int>(parseNumber(value));
            } else {
                return false;
            }
            return true;
        });
        // The settings are out of the line by now, so what is left is notes, rests, bar lines and
        // phrases.
        const double beats = writeNotes(expand(line), shift, voice.notes);
        Score& score = scores_.back();
        // The length counts beats, rests at the end included, but not how long the last notes ring
        // on.
        score.length = std::max(score.length, beats * beatSeconds_);
        score.voices.push_back(std::move(voice));
    }

    // Returns the number of beats that the line lasts.
    double writeNotes(const Words& line, int shift, std::vector<Note>& notes) const {
        double beat = 0;
        double length = 1;
        for (const std::string& word : line) {
            if (word == "|") {
                // A bar line takes no time; it only checks that the beats so far fill whole bars.
                // One at the very start passes.
                require(barBeats_ > 0 && isWhole(beat / barBeats_),
                        "the bar line after beat " + formatNumber(beat) + " is out of step");
                continue;
            }
            auto [names, newLength] = cut(word, ':');
            length = newLength.empty() ? length : positive(newLength);
            while (!names.empty() && names != "r") {
                const auto [name, others] = cut(names, '+');
                notes.push_back({pitchAt(name, beat) + shift, beat * beatSeconds_, length * beatSeconds_,
                                 strengthAt(beat)});
                names = others;
            }
            beat += length;
        }
        return beat;
    }

    // A digit stands for that note, from the bottom, of the bar's chord.
    int pitchAt(const std::string& name, double beat) const {
        if (name.size() != 1 || !std::isdigit(name[0])) {
            return namedPitch(name);
        }
        require(barBeats_ > 0, "chord notes need bars");
        // The tolerance keeps a beat that rounding left just short of a bar line from getting the
        // chord of the bar before. With 4 beats to a bar, beat 4 belongs to bar 1, counted from 0.
        const auto bar = static_cast<size_t>(beat / barBeats_ + kBeatTolerance);
        // "1" is the lowest note, at 0. A "0" wraps round to a huge number and is refused by the
        // next check.
        const auto degree = static_cast<size_t>(name[0] - '1');
        require(bar < harmony_.size() && degree < harmony_[bar].size(),
                "bar " + std::to_string(bar + 1) + " has no chord note " + name);
        return harmony_[bar][degree];
    }

    // Players lean on the first beat of a bar and go lightly between beats.
    double strengthAt(double beat) const {
        // Without bars every note is played at full strength, and the division is skipped. With 4
        // beats to a bar, beat 4 gets 1, beat 5 gets 0.86 and beat 5.5 gets 0.72.
        if (barBeats_ == 0 || isWhole(beat / barBeats_)) {
            return 1;
        }
        return isWhole(beat) ? kOnBeatStrength : kOffBeatStrength;
    }

    // Spells out phrases and repeats ("word*4").
    Words expand(const Words& words) const {
        Words spelt;
        for (const std::string& word : words) {
            const auto [name, times] = cut(word, '*');
            const Words once = phrases_.contains(name) ? phrases_.at(name) : Words{name};
            // A fraction counts as one more time: "c4*2.5" gives three notes.
            for (double left = times.empty() ? 1 : positive(times); left > 0; --left) {
                spelt.insert(spelt.end(), once.begin(), once.end());
            }
        }
        return spelt;
    }

    std::map<std::string, Instrument> instruments_;
    std::map<std::string, Words> phrases_;
    std::map<std::string, std::vector<int>> chords_;
    std::vector<std::vector<int>> harmony_;
    double beatSeconds_ = 1;
    double barBeats_ = 0;
    std::vector<Score> scores_;
};

} // namespace

std::vector<Score> readScores(const std::filesystem::path& instruments, const std::filesystem::path& file) {
    ScoreReader reader;
    // The instruments go first, because voices in the score file look them up by name.
    reader.read(instruments);
    reader.read(file);
    return reader.scores();
}

} // namespace drova::pack
