// drova-fuzz --reader=NAME --folder=DIR [LIBFUZZER'S ARGUMENTS]: one of the game's readers under libFuzzer.
// It first writes its samples to DIR/samples. --list names the readers.

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "bot/Dice.h"
#include "engine/core/Journal.h"
#include "fuzz/Readers.h"
#include "fuzz/Rig.h"

// Supplied by libFuzzer: its usual mutation, which changes the bytes in place and returns their
// new size, at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace drova::fuzz {
namespace {

constexpr std::array kAwkwardNumbers{
    "0",      "1",       "-1",       "2",          "3",           "7",          "8",    "9",
    "24",     "100",     "101",      "640",        "9999",        "-9999",      "0.5",  "1e-30",
    "999999", "-999999", "19999999", "2147483647", "-2147483648", "4294967295", "1e38", "nan",
};

// Set once by start(), before any input is tried, and points into the static table behind
// readers().
const Reader* reader = nullptr;
long inputsTried = 0;
long inputsAccepted = 0;

// Gives what follows the option in the first argument that starts with it: "--reader=fonts" gives
// "fonts". An option that is absent and one with no value both give an empty view.
std::string_view valueOf(std::string_view option, std::span<char*> arguments) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(option)) {
            return argument.substr(option.size());
        }
    }
    return {};
}

[[noreturn]] void listReaders(int status) {
    for (const Reader& each : readers()) {
        std::puts(std::string(each.name).c_str());
    }
    std::exit(status);
}

void start(std::span<char*> arguments) {
    // Each call to readers() gives a span over the same table, so this iterator can be compared
    // with the end from a later call.
    const auto named = std::ranges::find(readers(), valueOf("--reader=", arguments), &Reader::name);
    const std::filesystem::path folder = valueOf("--folder=", arguments);
    if (named == readers().end() || folder.empty()) {
        // The names are also listed when an option is missing or wrong, but then the status is a
        // failure.
        listReaders(std::string_view(arguments.back()) == "--list" ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    reader = &*named;
    // Must come before samples(), since some samples are made by launching the game, which needs
    // its folders.
    Rig::setFolder(folder);
    std::filesystem::create_directories(folder / "samples");
    for (int number = 1; const std::string& sample : reader->samples()) {
        std::ofstream(folder / "samples" / std::to_string(number++)) << sample;
    }
}

/// A run in which nothing was accepted has played nothing, and must not pass for one that has.
void report() {
    std::printf("%s: %ld inputs, of which %ld were accepted and used\n", std::string(reader->name).c_str(),
                inputsTried, inputsAccepted);
    // _Exit() does not flush streams, so the line could be lost without this.
    std::fflush(stdout);
    if (inputsAccepted == 0) {
        // This runs as an exit handler, where calling exit() again is undefined, so _Exit() sets
        // the status.
        std::_Exit(EXIT_FAILURE);
    }
}

/// Changed bytes seldom leave a file readable; changed numbers do, and so reach the game behind the reader.
std::string withAwkwardNumber(std::string text, bot::Dice& dice) {
    constexpr std::string_view kNumerals = "-.0123456789";
    // The search starts at a random place, and with no digit from there on the text comes back
    // unchanged.
    const std::size_t digit = text.find_first_of("0123456789", dice.from(0, static_cast<int>(text.size())));
    if (digit == text.npos) {
        return text;
    }
    // Goes back to the start of the number: landing on the 2 of 4200 still replaces all of 4200.
    // If the number opens the text, the search gives npos, and npos + 1 wraps to 0.
    const std::size_t first = text.find_last_not_of(kNumerals, digit) + 1;
    // If the number ends the text, the count comes out far too large, and replace() stops at the
    // end.
    return text.replace(first, text.find_first_not_of(kNumerals, digit) - first, dice.pick(kAwkwardNumbers));
}

} // namespace
} // namespace drova::fuzz

using namespace drova;

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    fuzz::start({*arguments, static_cast<std::size_t>(*count)});
    // Registered only after start() returns, so listing the names exits without a report and
    // without a null reader.
    std::atexit(fuzz::report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Journal silence({.quiet = true});
    ++fuzz::inputsTried;
    fuzz::inputsAccepted += fuzz::reader->feed({reinterpret_cast<const char*>(data), size});
    // Zero even for refused bytes, which leaves libFuzzer free to keep them if they reach new
    // code.
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // All choices come from libFuzzer's seed, so the same seed and bytes give the same result.
    bot::Dice dice(seed);
    if (!dice.oneIn(3)) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::string text(data, data + size);
    for (int changes = dice.from(1, 4); changes > 0; --changes) {
        text = fuzz::withAwkwardNumber(std::move(text), dice);
    }
    // Longer numbers can make the text outgrow the buffer; copy() cuts it at maxSize and returns
    // the length written.
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}
