/*
 * Reads a recipe into entries and turns an entry into artwork on request. The constructor calls
 * read, which splits each line into words and either hands them to add or calls itself for a list
 * that the line brings in. Then add expands any series by calling itself, settles the parameters
 * and stores the entry. All the lists share one set of entries, so a repeated name is caught
 * across them. Faults in a line are thrown as std::invalid_argument, and read adds the file and
 * the line number.
 */
#include "pack/Recipe.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "pack/Expression.h"
#include "pack/Files.h"
#include "pack/Job.h"

namespace drova::pack {
namespace {

using Words = std::vector<std::string>;

// Splits at spaces, except within "quotes" and {braces}. A word that starts with # begins a comment.
Words splitWords(const std::string& line) {
    Words words;
    bool inWord = false, inQuotes = false;
    int braces = 0;
    for (const char c : line) {
        if (std::isspace(static_cast<unsigned char>(c)) && !inQuotes && braces == 0) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            if (c == '#') {
                break;
            }
            words.emplace_back();
            inWord = true;
        }
        braces += (c == '{') - (c == '}');
        // Quotes are dropped but braces stay, for add to expand: title="a b" becomes title=a b,
        // and "" alone becomes an empty word.
        if (c == '"') {
            inQuotes = !inQuotes;
        } else {
            words.back() += c;
        }
    }
    if (inQuotes || braces != 0) {
        throw std::invalid_argument("a quote or a brace is not closed");
    }
    return words;
}

std::pair<std::string, std::string> splitSetting(const std::string& word) {
    // Only the first = divides, so the value may hold others.
    const auto equals = word.find('=');
    if (equals == word.npos) {
        throw std::invalid_argument("expected name=value, not \"" + word + '"');
    }
    return {word.substr(0, equals), word.substr(equals + 1)};
}

struct Member {
    std::string inName;
    std::string value;
};

// "001..015" counts, and keeps the first number's width in the name; "a,b,c" lists.
std::vector<Member> membersOf(const std::string& series) {
    std::vector<Member> members;
    if (const auto dots = series.find(".."); dots != series.npos) {
        const double last = parseNumber(series.substr(dots + 2));
        for (double number = parseNumber(series.substr(0, dots)); number <= last; ++number) {
            const std::string digits = formatNumber(number);
            // For "008..010" the names are 008, 009 and 010 but the values 8, 9 and 10. The min
            // stops the unsigned subtraction from wrapping when a number outgrows the first one's
            // width, as 10 does in "8..10".
            members.push_back({std::string(dots - std::min(dots, digits.size()), '0') + digits, digits});
        }
        if (members.empty()) {
            throw std::invalid_argument("the series " + series + " counts backwards");
        }
        return members;
    }
    // The added comma ends the last item, so that "a," gives a and an empty item, which getline
    // would otherwise drop.
    std::istringstream list(series + ',');
    for (std::string item; std::getline(list, item, ',');) {
        members.push_back({item, item});
    }
    return members;
}

} // namespace

// Runs after the list has been read, when the line number is no longer known, so faults are given
// the entry's name and its list instead.
Artwork Recipe::Entry::prepare(const Studio& studio) const {
    try {
        return studio.prepare(source, parameters);
    } catch (const SourceError& fault) {
        throw SourceError(fault, "while drawing " + name + " for " + file.string());
    } catch (const std::invalid_argument& error) {
        throw SourceError(file, name + ": " + error.what());
    }
}

Recipe::Recipe(const Studio& studio, const std::filesystem::path& file) {
    read(studio, file);
}

const Recipe::Entry& Recipe::find(const std::string& name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) {
        throw SourceError(files_.front(), "has no line for \"" + name + '"');
    }
    return *entry;
}

void Recipe::read(const Studio& studio, const std::filesystem::path& file) {
    // Without this, a list that leads back to itself would be read without end. The front of
    // files_ is the recipe's own file, because the constructor reads it first.
    if (std::ranges::count(files_, file) > 0) {
        throw SourceError(files_.front(), "uses " + file.string() + " twice");
    }
    files_.push_back(file);
    std::istringstream lines(readFile(file));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            const Words words = splitWords(line);
            if (words.size() == 1) {
                throw std::invalid_argument(words[0] + " has no source");
            } else if (words.size() == 2 && words[0] == "use") {
                read(studio, studio.content() / words[1]);
            } else if (!words.empty()) {
                add(words, {.name = words[0], .parameters = Values(&studio.palette()), .file = file});
            }
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, "line " + std::to_string(number) + ": " + error.what());
        }
    }
}

void Recipe::add(const Words& words, Entry entry) {
    if (const auto open = entry.name.find('{'); open != entry.name.npos) {
        const auto length = entry.name.find('}', open) - open + 1;
        const auto [variable, series] = splitSetting(entry.name.substr(open + 1, length - 2));
        // Only the first series is expanded here; the call to add takes the next. So
        // walk{n=1..2}{side=l,r} gives walk1l, walk1r, walk2l and walk2r. The variable is set
        // before that call, so the settings and the source can use it.
        for (const auto& [inName, value] : membersOf(series)) {
            Entry member = entry;
            member.name.replace(open, length, inName);
            member.parameters.set(variable, value);
            add(words, std::move(member));
        }
        return;
    }
    if (std::ranges::count(entries_, entry.name, &Entry::name) > 0) {
        throw std::invalid_argument("the name " + entry.name + " is repeated");
    }
    // Works from left to right, so a setting can use the series variables and the settings before
    // it. The source is filled in last and can use them all.
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
        const auto [name, value] = splitSetting(*word);
        entry.parameters.set(name, interpolate(value, entry.parameters));
    }
    entry.source = interpolate(words[1], entry.parameters);
    entries_.push_back(std::move(entry));
}

} // namespace drova::pack
