#include <thread>

#include "engine/Engine.h"
#include "stress/Child.h"
#include "stress/Monkey.h"
#include "stress/Progress.h"

namespace drova::stress {

namespace fs = std::filesystem;

namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kKills = 10;
constexpr Seconds kLongestPlay{0.5f};
constexpr std::chrono::microseconds kPollInterval{200};

enum class Doing { Converting, Playing, Saving };

/// All in the folder but the store, each file by a digest of its bytes.
Figures picturesIn(const fs::path& folder) {
    Figures pictures;
    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, ignored)) {
        if (const std::string name = file.path().filename(); !name.starts_with("settings.db")) {
            pictures[name] = digestOf(file);
        }
    }
    return pictures;
}

/// Every launch is in a process of its own. The one that is to be killed tells of its progress in a file,
/// always after the game has flushed it.
class Killer {
public:
    explicit Killer(Trial& trial) : trial_(trial) {}

    /// Learns what a conversion makes and how long it takes, and leaves no data behind.
    void rehearse() {
        const auto start = Stopwatch::now();
        require(Child([this] { Launch(trial_, {.draw = true}).awaitMenu(); }).succeeds(), "No first launch");
        conversionTime_ = Stopwatch::now() - start;
        pictures_ = picturesIn(trial_.data());
        require(!pictures_.empty(), "The first launch converted nothing");
        fs::remove_all(trial_.data());
    }

    void kill(Doing doing) {
        fs::remove(readyFile());
        Child victim([&] { live(doing); });
        while (!fs::exists(readyFile()) && victim.isRunning()) {
            std::this_thread::sleep_for(kPollInterval);
        }
        const Seconds longest = doing == Doing::Converting ? conversionTime_ : kLongestPlay;
        std::this_thread::sleep_for(longest * trial_.dice.between(0, 1));
        require(victim.kill(), "The game ended before it was killed");

        constexpr std::array kNames{"a converting launch", "play", "saving"};
        ++trial_.tally[std::string("kills during ") + kNames[static_cast<int>(doing)]];
        trial_.tally["kills that left the pictures incomplete"] += picturesIn(trial_.data()) != pictures_;
        require(Child([this] { recover(); }).succeeds(), "The launch after a kill failed");
    }

private:
    fs::path readyFile() const { return trial_.folder / "ready"; }
    fs::path progressFile() const { return trial_.folder / "progress"; }

    void live(Doing doing) {
        if (doing == Doing::Converting && fs::exists(trial_.data())) {
            Launch(trial_, {}).command("set platformversion 0"); // As after new art.
        }
        std::ofstream{readyFile()};
        for (;;) {
            Launch game(trial_, {.draw = doing == Doing::Converting});
            game.onProgress = [this](const Figures& progress) { writeFigures(progress, progressFile()); };
            game.awaitMenu();
            // The game is closed now and then, since closing folds the store's log into its file.
            Monkey monkey(game, trial_.dice);
            if (doing != Doing::Saving) {
                monkey.play(trial_.dice.from(1, 10'000));
            }
            while (doing == Doing::Saving && !trial_.dice.oneIn(20)) {
                monkey.saveResults(trial_.dice.from(1, 4));
            }
        }
    }

    void recover() {
        Launch game(trial_, {.draw = true, .name = "recovery"});
        game.awaitMenu();
        requireNothingLost(readFigures(progressFile()), game.progress());
        require(picturesIn(trial_.data()) == pictures_, "The pictures are not those of a clean first launch");
    }

    Trial& trial_;
    Seconds conversionTime_{};
    Figures pictures_;
};

} // namespace

void tryKills(Trial& trial) {
    trial.isReplayable = false;
    Killer killer(trial);
    killer.rehearse();
    killer.kill(Doing::Converting);
    for (int i = 1; i < kKills; ++i) {
        killer.kill(trial.dice.oneIn(4) ? Doing::Converting
                                        : trial.dice.pick(std::array{Doing::Playing, Doing::Saving}));
    }
}

} // namespace drova::stress
