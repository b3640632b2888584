#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "arcade/ArcadeRun.h"
#include "engine/Engine.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "stress/Child.h"
#include "stress/Disks.h"
#include "stress/Monkey.h"
#include "stress/Progress.h"

namespace drova::stress {

namespace fs = std::filesystem;

namespace {

constexpr int kPageBytes = 4096;
constexpr int kHeaderBytes = 100;
constexpr int kFlipsPerTrial = 40;
constexpr const char* kStore = "settings.db";
constexpr const char* kCopy = "settings.db.last-good";
constexpr int kUndrawnFrames = 2'000;
constexpr int kDrawnFrames = 30;

void playAndSave(Trial& trial, Launch& game) {
    Monkey monkey(game, trial.dice);
    monkey.saveResults(trial.dice.from(1, 100));
    monkey.play(isDrawing() ? kDrawnFrames : kUndrawnFrames);
    game.progress();
}

/// A launch on a sound disk, which must find all of this progress. Gives what there is after more play.
Figures playOn(Trial& trial, const Figures& saved) {
    Launch game(trial, {});
    game.awaitMenu();
    requireNothingLost(saved, game.progress());
    playAndSave(trial, game);
    return game.progress();
}

bool hasSaid(const Launch& game, std::string_view words) {
    return std::ranges::any_of(game.errors(),
                               [&](const std::string& line) { return line.find(words) != line.npos; });
}

/// Plays on a disk that may refuse. Gives what must outlast the launch: all of it, unless the game has said
/// that it cannot save.
Figures playRefused(Trial& trial, Launch& game, const Figures& saved) {
    game.awaitMenu();
    requireNothingLost(saved, game.progress());
    playAndSave(trial, game);
    const bool wasTold = hasSaid(game, "the settings cannot be saved");
    trial.tally["launches that said they cannot save"] += wasTold;
    return wasTold ? saved : game.progress();
}

/// Two launches on a sound disk. Gives what the first left, which the second keeps as the last good copy.
Figures playTwice(Trial& trial) {
    const Figures first = playOn(trial, {});
    playOn(trial, first);
    return first;
}

void tryFullDisk(Trial& trial) {
    const SmallDisk disk(trial.data());
    ++trial.tally[disk.isReal() ? "full disks" : "full disks, feigned by a limit on file size"];
    Figures saved = trial.dice.oneIn(5) ? Figures{} : playOn(trial, {});
    const int bytesLeft = kPageBytes * trial.dice.pick(std::array{0, 0, 1, 4, 9, 16, 100});
    const bool fillsFirst = trial.dice.oneIn(2);
    if (fillsFirst) {
        disk.fill(bytesLeft);
    }
    {
        Launch game(trial, {.draw = trial.dice.oneIn(3), .expectsErrors = true});
        if (!fillsFirst) {
            disk.fill(bytesLeft);
        }
        saved = playRefused(trial, game, saved);
        if (trial.dice.oneIn(2)) {
            // What was refused is saved after all, at the latest when the game is closed.
            disk.makeRoom();
            saved = game.progress();
        }
    }
    disk.makeRoom();
    playOn(trial, saved);
}

void tryReadOnlyFolder(Trial& trial) {
    ++trial.tally["read-only folders"];
    fs::create_directories(trial.data());
    Figures saved = trial.dice.oneIn(5) ? Figures{} : playOn(trial, {});
    {
        const ReadOnlyFolder readOnly(trial.data());
        Launch game(trial, {.draw = trial.dice.oneIn(3), .expectsErrors = true});
        saved = playRefused(trial, game, saved);
    }
    playOn(trial, saved);
}

/// Cuts the file short, or wipes or scrambles one of its pages.
void damage(const fs::path& file, bot::Dice& dice) {
    const int size = static_cast<int>(fs::file_size(file));
    if (dice.oneIn(3)) {
        return fs::resize_file(file, dice.from(2, size - kPageBytes));
    }
    std::string page(kPageBytes, '\0');
    if (dice.oneIn(2)) {
        std::ranges::generate(page, [&] { return static_cast<char>(dice.from(0, 255)); });
    }
    std::fstream(file).seekp(kPageBytes * dice.from(0, size / kPageBytes - 1)) << page;
}

/// The game must say so, keep the damaged file as it was, and go on with at least what the last launch found.
void requireDamageReported(Launch& game, const fs::path& file, std::int64_t damaged, const Figures& kept) {
    require(hasSaid(game, "the settings are damaged"), "The damaged store was not reported");
    require(digestOf(file.native() + ".damaged-1") == damaged, "The damaged store was not kept");
    require(hasSaid(game, "goes on with those of the last launch"), "The last good copy was not taken up");
    requireNothingLost(kept, game.progress());
}

void tryDamagedStore(Trial& trial) {
    ++trial.tally["damaged stores"];
    const Figures kept = playOn(trial, {});
    Figures saved = playOn(trial, kept);
    const fs::path file = trial.data() / kStore;
    damage(file, trial.dice);
    const std::int64_t damaged = digestOf(file);
    {
        Launch game(trial, {.expectsErrors = true});
        game.awaitMenu();
        if (hasSaid(game, "the settings are damaged")) {
            ++trial.tally["damaged stores that were reported and kept, with the last good copy taken up"];
            requireDamageReported(game, file, damaged, kept);
        } else {
            requireNothingLost(saved, game.progress());
        }
        playAndSave(trial, game);
        saved = game.progress();
    }
    playOn(trial, saved);
}

void tryShortStore(Trial& trial) {
    ++trial.tally["stores cut shorter than a header"];
    const Figures kept = playTwice(trial);
    const fs::path file = trial.data() / kStore;
    fs::resize_file(file, trial.dice.from(1, kHeaderBytes - 1));
    const std::int64_t damaged = digestOf(file);
    Figures saved;
    {
        Launch game(trial, {.expectsErrors = true});
        game.awaitMenu();
        requireDamageReported(game, file, damaged, kept);
        playAndSave(trial, game);
        saved = game.progress();
    }
    playOn(trial, saved);
}

/// A pipe or a folder where the store or a file beside it belongs. Where the store itself is, the store waits
/// aside.
void tryNotAFile(Trial& trial) {
    const std::string end = trial.dice.pick(std::array<std::string, 4>{"", "-wal", "-shm", "-journal"});
    const bool isPipe = trial.dice.oneIn(2);
    ++trial.tally[std::string(isPipe ? "pipes" : "folders") + " named " + kStore + end];
    const Figures saved = playOn(trial, {});
    const fs::path store = trial.data() / kStore;
    const fs::path inTheWay = store.native() + end;
    const fs::path aside = store.native() + ".aside";
    if (end.empty()) {
        fs::rename(store, aside);
    }
    require(isPipe ? mkfifo(inTheWay.c_str(), S_IRUSR | S_IWUSR) == 0 : fs::create_directory(inTheWay),
            "Nothing could be put in the way");
    {
        Launch game(trial, {.draw = trial.dice.oneIn(3), .expectsErrors = true});
        game.awaitMenu();
        requireNothingLost(end.empty() ? Figures{} : saved, game.progress());
        playAndSave(trial, game);
        require(hasSaid(game, inTheWay.native() + ": the settings cannot be"),
                "What was in the way was not named");
    }
    fs::remove_all(inTheWay);
    if (end.empty()) {
        fs::rename(aside, store);
    }
    playOn(trial, saved);
}

void tryReadOnlyStore(Trial& trial) {
    ++trial.tally["read-only stores"];
    Figures saved = playOn(trial, {});
    const fs::path store = trial.data() / kStore;
    heedPermissions();
    fs::permissions(store, fs::perms::owner_write, fs::perm_options::remove);
    {
        Launch game(trial, {.draw = trial.dice.oneIn(3), .expectsErrors = true});
        saved = playRefused(trial, game, saved);
        require(hasSaid(game, store.native() + ": the settings cannot be saved"),
                "The read-only store was not named");
    }
    for (const char* end : {"-wal", "-shm"}) {
        require(!fs::exists(store.native() + end),
                std::string("The read-only store left its ") + end + " behind");
    }
    fs::permissions(store, fs::perms::owner_write, fs::perm_options::add);
    playOn(trial, saved);
}

void tryOddStore(Trial& trial) {
    constexpr std::array kOddities{tryShortStore, tryNotAFile, tryReadOnlyStore};
    trial.dice.pick(kOddities)(trial);
}

/// What a run of Arcade that was left half-way keeps.
void saveArcadeRun(bot::Dice& dice) {
    GameConfig::setArcadeCurrentLevel(dice.from(1, ArcadeRun::kLastLevel));
    GameConfig::setArcadeCurrentScore(dice.from(1, 1'000'000));
    GameConfig::setArcadeCurrentLevelScore(dice.from(1, 10'000));
    GameConfig::setArcadeCurrentBar(static_cast<float>(dice.from(0, 100)));
    GameConfig::setPlayLive(dice.from(1, 5));
    GameConfig::setFirstAddHP(true);
    GameConfig::setSecondAddHP(dice.oneIn(2));
    GameConfig::setArcadeSession(formatText(
        R"({"level_id":%d,"score":%d,"shoot_count":%d,"comb_count":2,"expend_time":61,)"
        R"("current_ball":{"type":1,"skill_type":0},"next_ball":{"type":3,"skill_type":0},)"
        R"("map":[{"pathType":"path_1","balls":[{"type":2,"skill_type":0,"positionX":120.5,"positionY":300.25,"pos":4}]}]})",
        dice.from(1, ArcadeRun::kLastLevel), dice.from(1, 100'000), dice.from(1, 200)));
    Config::setMusic(dice.oneIn(2));
}

using SettingsFiles = std::map<std::string, std::string>;

/// Puts the settings files back as they were, and nothing else beside them.
void restore(const fs::path& data, const SettingsFiles& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().native().starts_with(kStore)) {
            fs::remove_all(entry);
        }
    }
    for (const auto& [name, bytes] : files) {
        std::ofstream(data / name, std::ios::binary) << bytes;
    }
}

std::string firstDifference(const Figures& before, const Figures& after) {
    for (const auto& [name, value] : before) {
        if (const auto now = after.find(name); now == after.end() || now->second != value) {
            return name;
        }
    }
    return after.empty() ? "" : after.rbegin()->first;
}

/// One flipped bit in the store or its copy, on a data folder as a launch leaves it. What is read must be as
/// before, or else the damage reported, the file kept and all of the last launch back.
void tryFlip(Trial& trial, const SettingsFiles& files, const Figures& before) {
    restore(trial.data(), files);
    const std::string name = trial.dice.oneIn(4) ? kCopy : kStore;
    std::string bytes = files.at(name);
    const int bit = trial.dice.from(0, static_cast<int>(bytes.size()) * 8 - 1);
    bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    std::ofstream(trial.data() / name, std::ios::binary) << bytes;
    ++trial.tally["flips tried"];
    ++trial.tally[std::string("flips tried in ") + name];

    Launch game(trial, {.expectsErrors = true});
    game.awaitMenu();
    const Figures after = storedSettings();
    const bool isReported = hasSaid(game, "the settings are damaged");
    if (isReported) {
        require(digestOf(trial.data() / (std::string(kStore) + ".damaged-1")) ==
                    static_cast<std::int64_t>(std::hash<std::string>{}(bytes)),
                "The flipped store was not kept");
    }
    require(after == before, formatText("A flip of bit %d in %s changed %s%s", bit, name.c_str(),
                                        firstDifference(before, after).c_str(),
                                        isReported ? ", though it was reported" : " in silence"));
    ++trial.tally[isReported ? "flips reported, with every setting of the last launch back"
                             : "flips that changed nothing that is read"];
    trial.tally["flips that gave another error line"] += !isReported && !game.errors().empty();
}

void tryFlips(Trial& trial) {
    {
        Launch game(trial, {});
        game.awaitMenu();
        Monkey(game, trial.dice).saveResults(trial.dice.from(1, 30));
        saveArcadeRun(trial.dice);
    }
    SettingsFiles files;
    Figures before;
    {
        Launch game(trial, {});
        game.awaitMenu();
        before = storedSettings();
    }
    for (const char* name : {kStore, kCopy}) {
        std::ostringstream bytes;
        bytes << std::ifstream(trial.data() / name, std::ios::binary).rdbuf();
        require(!bytes.str().empty(), std::string("The launch left no ") + name);
        files[name] = bytes.str();
    }
    for (int flip = 0; flip < kFlipsPerTrial; ++flip) {
        tryFlip(trial, files, before);
    }
}

void tryTwoGames(Trial& trial) {
    ++trial.tally["pairs of games on one folder"];
    const auto play = [&](const char* name) {
        trial.dice = bot::Dice(trial.seed + std::hash<std::string>{}(name) / 2);
        Launch game(trial, {.name = name});
        game.awaitMenu();
        for (int i = 0; i < 3; ++i) {
            playAndSave(trial, game);
        }
        writeFigures(game.progress(), trial.folder / name);
    };
    Child first([&] { play("first"); });
    Child second([&] { play("second"); });
    require(first.succeeds() && second.succeeds(), "One of the two games failed");

    Launch game(trial, {});
    requireNothingLost(readFigures(trial.folder / "first"), game.progress());
    requireNothingLost(readFigures(trial.folder / "second"), game.progress());
}

} // namespace

void tryBadDisk(Trial& trial) {
    constexpr std::array kTroubles{tryFullDisk, tryReadOnlyFolder, tryDamagedStore,
                                   tryTwoGames, tryOddStore,       tryFlips};
    trial.isReplayable = false;
    kTroubles[trial.seed % kTroubles.size()](trial);
}

} // namespace drova::stress
