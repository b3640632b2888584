#include "stress/Monkey.h"
#include "stress/Progress.h"

namespace drova::stress {

namespace {

constexpr int kFrames = 20'000;

/// Drawing is slow under the sanitizers, so only some trials begin with a drawn launch, and a brief one.
constexpr int kDrawnSeeds = 10;
constexpr int kDrawnFrames = 2'000;

} // namespace

void tryRandomInput(Trial& trial) {
    const bool shortLevels = !trial.dice.oneIn(4);
    Figures progress;
    for (std::int64_t framesLeft = kFrames; framesLeft > 0;) {
        const bool isFirst = framesLeft == kFrames;
        const bool draw = isFirst && trial.seed % kDrawnSeeds == 0;
        Launch game(trial, {.draw = draw, .shortLevels = shortLevels});
        requireNothingLost(progress, game.progress());

        Monkey monkey(game, trial.dice);
        if (isFirst && !trial.dice.oneIn(5)) {
            monkey.makeUpProgress();
        }
        const int frames = draw ? kDrawnFrames : trial.dice.from(1, kFrames);
        monkey.play(static_cast<int>(std::min<std::int64_t>(frames, framesLeft)));
        framesLeft -= game.frames();
        progress = game.progress();
    }
    trial.tally = trial.playTally;
}

} // namespace drova::stress
