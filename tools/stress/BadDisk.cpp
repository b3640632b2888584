#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "arcade/ArcadeRun.h"
#include "engine/Engine.h"
#include "engine/core/Database.h"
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
constexpr const char* kLog = "settings.db-wal";
constexpr const char* kFromCopy = "the game goes on with those of the last launch, from ";
constexpr int kKillsPerTrial = 30;
constexpr int kPairsPerTrial = 4;
constexpr int kLogDamagesPerTrial = 16;
constexpr std::chrono::microseconds kPollInterval{200};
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

/// The bytes of each settings file in the folder, by its name.
SettingsFiles settingsFilesIn(const fs::path& data) {
    SettingsFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        if (const std::string name = entry.path().filename(); name.starts_with(kStore)) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files[name] = bytes.str();
        }
    }
    return files;
}

/// Progress in every mode, then a second launch, which keeps the copy. Gives every setting as the second read
/// them.
Figures saveEveryMode(Trial& trial) {
    {
        Launch game(trial, {});
        game.awaitMenu();
        Monkey(game, trial.dice).saveResults(trial.dice.from(1, 30));
        saveArcadeRun(trial.dice);
    }
    Launch game(trial, {});
    game.awaitMenu();
    return storedSettings();
}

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

/// Those of the expected settings that a launch does not have as they were.
Figures notAsBefore(const Figures& expected, const Figures& settings) {
    Figures changed;
    for (const auto& [name, value] : expected) {
        if (const auto now = settings.find(name); now == settings.end() || now->second != value) {
            changed.emplace(name, value);
        }
    }
    return changed;
}

/// How the settings that a launch has differ from those it should have.
std::string unlike(const Figures& expected, const Figures& settings) {
    return formatText("%d of %d settings were not as before (%s first)",
                      static_cast<int>(notAsBefore(expected, settings).size()),
                      static_cast<int>(expected.size()), firstDifference(expected, settings).c_str());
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
    const Figures before = saveEveryMode(trial);
    const SettingsFiles files = settingsFilesIn(trial.data());
    for (const char* name : {kStore, kCopy}) {
        require(files.contains(name) && !files.at(name).empty(), std::string("The launch left no ") + name);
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

/// Leaves a store that yields no settings beside the copy: by turns one of no bytes, one whose table has no
/// rows, or none at all. Gives the name of its kind.
std::string emptyStore(const fs::path& data, int turn) {
    const fs::path store = data / kStore;
    switch (turn % 3) {
        case 0: fs::resize_file(store, 0); return "a store of no bytes";
        case 1:
            Database(store, SQLITE_OPEN_READWRITE).execute("DELETE FROM settings");
            return "a store with no rows";
        default: fs::remove(store); return "no store";
    }
}

/// Waits for the child to make the file. False when it ended first.
bool awaitFile(const fs::path& file, Child& child) {
    while (!fs::exists(file)) {
        if (!child.isRunning()) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

/// What is wrong with the launch after a trouble, if anything: a setting other than those expected, or an
/// error line that does not say that it went on from the copy.
std::optional<std::string> wrongAfterwards(Trial& trial, const Figures& expected) {
    Launch game(trial, {.expectsErrors = true, .name = "afterwards"});
    game.awaitMenu();
    if (const Figures after = storedSettings(); after != expected) {
        return unlike(expected, after);
    }
    for (const std::string& line : game.errors()) {
        if (line.find(kFromCopy) == line.npos) {
            return "it said " + line;
        }
    }
    return std::nullopt;
}

/// The rounds of a trouble go on after one has failed, so that the failure tells how often it happens.
class Rounds {
public:
    explicit Rounds(std::string what) : what_(std::move(what)) {}

    void note(const std::optional<std::string>& wrong) {
        ++rounds_;
        if (wrong && ++failures_ == 1) {
            first_ = *wrong;
        }
    }

    void requireNoFailure() const {
        require(failures_ == 0, formatText("%d of %d %s failed; the first: %s", failures_, rounds_,
                                           what_.c_str(), first_.c_str()));
    }

private:
    std::string what_;
    int rounds_ = 0;
    int failures_ = 0;
    std::string first_;
};

/// Kills at random moments of a launch that goes on from the copy, from before it opens the store until well
/// after it has come to the menu. The victim marks each stage that it reaches with a file.
class RecoveryKiller {
public:
    explicit RecoveryKiller(Trial& trial) : trial_(trial) {}

    /// Learns how long such a launch takes to come to the menu.
    void rehearse() { toMenu_ = launch(std::nullopt); }

    /// Gives what was wrong with the launch after the kill.
    std::optional<std::string> kill(const Figures& before) {
        launch(toMenu_ * trial_.dice.between(0, 2));
        constexpr std::array kLandings{"kills before the settings were read", "kills on the way to the menu",
                                       "kills at the menu"};
        ++trial_.tally[kLandings[reached()]];
        ++trial_.tally["kills of a launch that goes on from the copy"];
        return wrongAfterwards(trial_, before);
    }

private:
    using Stopwatch = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    static constexpr std::array kStages{"begun", "read", "at-menu"};

    fs::path mark(int stage) const { return trial_.folder / kStages[stage]; }

    /// The last stage that the victim marked.
    int reached() const {
        int stage = 0;
        while (stage + 1 < std::ssize(kStages) && fs::exists(mark(stage + 1))) {
            ++stage;
        }
        return stage;
    }

    /// Kills the victim after the delay, or else once it is at the menu. Gives how long it lived.
    Seconds launch(std::optional<Seconds> delay) {
        for (int stage = 0; stage < std::ssize(kStages); ++stage) {
            fs::remove(mark(stage));
        }
        Child victim([this] {
            std::ofstream{mark(0)};
            Launch game(trial_, {.expectsErrors = true, .name = "killed"});
            std::ofstream{mark(1)};
            game.awaitMenu();
            std::ofstream{mark(2)};
            for (;;) {
                game.frame();
            }
        });
        require(awaitFile(mark(0), victim), "The launch to be killed ended at once");
        const auto start = Stopwatch::now();
        if (delay) {
            std::this_thread::sleep_for(*delay);
        } else {
            require(awaitFile(mark(2), victim), "The launch to be killed came to no menu");
        }
        const Seconds life = Stopwatch::now() - start;
        require(victim.kill(), "The launch ended before it was killed");
        return life;
    }

    Trial& trial_;
    Seconds toMenu_{};
};

/// A kill in a launch that goes on from the copy, over and over. Every kill must leave the settings whole.
void tryRecoveryKills(Trial& trial) {
    const Figures before = saveEveryMode(trial);
    const SettingsFiles files = settingsFilesIn(trial.data());
    RecoveryKiller killer(trial);
    emptyStore(trial.data(), 0);
    killer.rehearse();
    Rounds kills("kills of a launch that went on from the copy");
    for (int kill = 0; kill < kKillsPerTrial; ++kill) {
        restore(trial.data(), files);
        const std::string kind = emptyStore(trial.data(), kill);
        ++trial.tally["kills beside " + kind];
        const auto wrong = killer.kill(before);
        kills.note(wrong ? std::optional("after a kill beside " + kind + ", " + *wrong) : std::nullopt);
    }
    kills.requireNoFailure();
}

/// Another writer holds the store while the game goes on from the copy: the game must say that it cannot
/// save, leave the copy as it is, and save it all once the store is free.
void tryHeldStore(Trial& trial) {
    const Figures before = saveEveryMode(trial);
    ++trial.tally["held by another writer: " + emptyStore(trial.data(), trial.dice.oneIn(2) ? 0 : 1)];
    const fs::path store = trial.data() / kStore;
    const fs::path copy = trial.data() / kCopy;
    const std::int64_t copied = digestOf(copy);
    const fs::path held = trial.folder / "held";
    Child holder([&] {
        const Database database(store, SQLITE_OPEN_READWRITE);
        database.execute("BEGIN IMMEDIATE");
        std::ofstream{held};
        for (;;) {
            pause();
        }
    });
    require(awaitFile(held, holder), "The store could not be held");
    Figures saved;
    {
        Launch game(trial, {.expectsErrors = true});
        game.awaitMenu();
        std::string wrong;
        if (const Figures settings = storedSettings(); settings != before) {
            wrong += "; " + unlike(before, settings);
        }
        if (!hasSaid(game, "the settings cannot be saved")) {
            wrong += "; it did not say that it cannot save";
        }
        if (digestOf(copy) != copied) {
            wrong += "; the copy was rewritten";
        }
        require(wrong.empty(), "Beside a store held by another writer" + wrong);
        require(holder.kill(), "The holder of the store had ended");
        Monkey(game, trial.dice).saveResults(trial.dice.from(1, 30));
        saved = storedSettings();
    }
    const auto wrong = wrongAfterwards(trial, saved);
    require(!wrong, "After a held store, " + wrong.value_or(""));
}

/// A store that yields nothing on a full disk, beside the copy, by turns of no bytes and with no rows.
void tryFullDiskRecovery(Trial& trial) {
    const SmallDisk disk(trial.data());
    const Figures before = saveEveryMode(trial);
    const SettingsFiles files = settingsFilesIn(trial.data());
    Rounds launches("launches on a full disk beside a store with no settings");
    for (int turn = 0; turn < 2; ++turn) {
        restore(trial.data(), files);
        const std::string kind = emptyStore(trial.data(), turn);
        ++trial.tally[(disk.isReal() ? "full disks with " : "feigned full disks with ") + kind];
        disk.fill(kPageBytes * trial.dice.pick(std::array{0, 0, 1, 4}));
        std::optional<std::string> wrong;
        {
            Launch game(trial, {.expectsErrors = true});
            game.awaitMenu();
            if (const Figures settings = storedSettings(); settings != before) {
                wrong = "beside " + kind + ", " + unlike(before, settings);
            } else if (!hasSaid(game, kFromCopy)) {
                wrong = "beside " + kind + ", it did not say that it went on from the copy";
            }
        }
        disk.makeRoom();
        if (const auto afterwards = wrong ? std::nullopt : wrongAfterwards(trial, before)) {
            wrong = "after the disk beside " + kind + " had room, " + *afterwards;
        }
        launches.note(wrong);
    }
    launches.requireNoFailure();
}

/// Two launches at once on a sound folder, pair after pair. Both keep the copy, and neither may spoil it.
void tryLaunchesAtOnce(Trial& trial) {
    const Figures before = saveEveryMode(trial);
    const SettingsFiles files = settingsFilesIn(trial.data());
    Rounds pairs("pairs of launches at once");
    for (int pair = 1; pair <= kPairsPerTrial; ++pair) {
        ++trial.tally["pairs of launches at once"];
        restore(trial.data(), files);
        const auto launch = [&](const char* name) {
            Launch(trial, {.name = formatText("pair-%d-%s", pair, name)}).awaitMenu();
        };
        Child first([&] { launch("first"); });
        Child second([&] { launch("second"); });
        require(first.succeeds() && second.succeeds(), "One of two launches at once failed");

        const SettingsFiles left = settingsFilesIn(trial.data());
        if (!left.contains(kCopy)) {
            pairs.note("the copy was gone");
            continue;
        }
        // With the store gone, the game has only the copy to go on.
        restore(trial.data(), {{kCopy, left.at(kCopy)}});
        if (const auto wrong = wrongAfterwards(trial, before)) {
            pairs.note("going on from the copy, " + *wrong);
            continue;
        }
        restore(trial.data(), left);
        const auto wrong = wrongAfterwards(trial, before);
        pairs.note(wrong ? std::optional("afterwards, " + *wrong) : std::nullopt);
    }
    pairs.requireNoFailure();
}

/// A launch in a child that plays, leaves what it saved in files, and then waits to be killed before it can
/// close.
void playUntilKilled(Trial& trial, const std::string& name, const std::function<void(Launch&)>& play) {
    const fs::path done = trial.folder / (name + "-done");
    Child launch([&] {
        Launch game(trial, {.name = name});
        game.awaitMenu();
        play(game);
        std::ofstream{done};
        for (;;) {
            pause();
        }
    });
    require(awaitFile(done, launch) && launch.kill(), "The " + name + " launch ended before it was killed");
}

/// Flips one bit of the log, or by turns cuts it short. Gives what was done.
std::string damageLog(std::string& bytes, bool isCut, bot::Dice& dice) {
    const int size = static_cast<int>(bytes.size());
    if (isCut) {
        const int length = dice.from(0, size - 1);
        bytes.resize(length);
        return formatText("a cut to %d of %d bytes", length, size);
    }
    const int bit = dice.from(0, size * 8 - 1);
    bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    return formatText("a flip of bit %d of %d", bit, size * 8);
}

/// Two launches save and are killed before they close. A bit flipped in the log, or the log cut short, may
/// take back some of what the second saved, but nothing of the first.
void tryLogDamage(Trial& trial) {
    saveEveryMode(trial);
    const fs::path firstSettings = trial.folder / "first-settings";
    const fs::path firstProgress = trial.folder / "first-progress";
    const fs::path untouched = trial.folder / "untouched";
    const fs::path secondSettings = trial.folder / "second-settings";
    playUntilKilled(trial, "first", [&](Launch& game) {
        Monkey(game, trial.dice).saveResults(trial.dice.from(1, 30));
        saveArcadeRun(trial.dice);
        store().flush();
        writeFigures(storedSettings(), firstSettings);
        writeFigures(game.progress(), firstProgress);
    });
    playUntilKilled(trial, "second", [&](Launch& game) {
        // Damage may take the store back to any moment of this launch, so a setting counts as changed if it
        // ever was.
        Figures kept = readFigures(firstSettings);
        const auto forgetChanged = [&] {
            for (const auto& [name, value] : notAsBefore(kept, storedSettings())) {
                kept.erase(name);
            }
        };
        forgetChanged();
        Monkey monkey(game, trial.dice);
        for (int results = trial.dice.from(1, 30); results > 0; --results) {
            monkey.saveResults(1);
            forgetChanged();
        }
        saveArcadeRun(trial.dice);
        forgetChanged();
        store().flush();
        writeFigures(kept, untouched);
        writeFigures(storedSettings(), secondSettings);
    });
    const SettingsFiles files = settingsFilesIn(trial.data());
    require(files.contains(kLog) && !files.at(kLog).empty(), "The killed launches left no log");
    const Figures kept = readFigures(untouched);
    const Figures progress = readFigures(firstProgress);
    const Figures second = readFigures(secondSettings);

    Rounds damages("flips and cuts in the log");
    for (int turn = 0; turn < kLogDamagesPerTrial; ++turn) {
        restore(trial.data(), files);
        std::string log = files.at(kLog);
        const bool isCut = turn % 4 == 3;
        const std::string damage = damageLog(log, isCut, trial.dice);
        std::ofstream(trial.data() / kLog, std::ios::binary) << log;
        ++trial.tally[isCut ? "log cuts after two killed launches" : "log flips after two killed launches"];

        Launch game(trial, {.expectsErrors = true});
        game.awaitMenu();
        const Figures after = storedSettings();
        const bool isReported = hasSaid(game, "the settings are damaged");
        trial.tally["log damage that was reported"] += isReported;
        trial.tally["log damage that changed nothing that is read"] += after == second;
        std::optional<std::string> lost;
        if (const Figures changed = notAsBefore(kept, after); !changed.empty()) {
            lost = "the first launch's " + changed.begin()->first + " was lost";
        } else {
            try {
                requireNothingLost(progress, storedProgress());
            } catch (const Fault& fault) {
                lost = fault.what();
            }
        }
        trial.tally["log damage that lost a setting of the first launch"] += lost.has_value();
        damages.note(lost ? std::optional(damage + ": " + *lost +
                                          (isReported ? ", though it was reported" : ", in silence"))
                          : std::nullopt);
    }
    damages.requireNoFailure();
}

} // namespace

void tryBadDisk(Trial& trial) {
    constexpr std::array kTroubles{tryFullDisk,         tryRecoveryKills,  tryReadOnlyFolder, tryDamagedStore,
                                   tryTwoGames,         tryOddStore,       tryFlips,          tryHeldStore,
                                   tryFullDiskRecovery, tryLaunchesAtOnce, tryLogDamage};
    trial.isReplayable = false;
    kTroubles[trial.seed % kTroubles.size()](trial);
}

} // namespace drova::stress
