#include <algorithm>

#include "engine/Engine.h"
#include "stress/Child.h"
#include "stress/Disks.h"
#include "stress/Monkey.h"
#include "stress/Progress.h"

namespace drova::stress {

namespace fs = std::filesystem;

namespace {

constexpr int kPageBytes = 4096;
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

void tryDamagedStore(Trial& trial) {
    ++trial.tally["damaged stores"];
    Figures saved = playOn(trial, {});
    const fs::path file = trial.data() / "settings.db";
    damage(file, trial.dice);
    const std::int64_t damaged = digestOf(file);
    {
        Launch game(trial, {.expectsErrors = true});
        game.awaitMenu();
        if (hasSaid(game, "the settings are damaged")) {
            ++trial.tally["damaged stores that were reported and kept"];
            require(digestOf(file.native() + ".damaged-1") == damaged, "The damaged store was not kept");
        } else {
            requireNothingLost(saved, game.progress());
        }
        playAndSave(trial, game);
        saved = game.progress();
    }
    playOn(trial, saved);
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
    constexpr std::array kTroubles{tryFullDisk, tryReadOnlyFolder, tryDamagedStore, tryTwoGames};
    trial.isReplayable = false;
    kTroubles[trial.seed % kTroubles.size()](trial);
}

} // namespace drova::stress
