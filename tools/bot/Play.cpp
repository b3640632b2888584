/*
 * Has the bot open a level and play it through the Driver, one frame at a time. openLevel() sets
 * the level before it opens the screen. playLevel() waits for the game screen to settle, then lets
 * the Player act before each step, and sums up the game at the end. A step can take the screen
 * away, so it is held by a Link that is tested before use.
 */
#include "bot/Play.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/Link.h"
#include "playfield/screen/GameScreen.h"
#include "puzzle/PuzzleGameLayer.h"
#include "services/Config.h"
#include "services/GameConfig.h"

namespace drova::bot {

namespace {

GameScreen& awaitGameScreen(Driver& driver) {
    // Stops as well when the game has ended or stands still, as a fade would then hold the loop
    // forever.
    while (!director().hasEnded() && director().isAnimating() &&
           (director().isFading() || director().getRequestedScene())) {
        driver.step();
    }
    auto* screen = dynamic_cast<GameScreen*>(driver.screen());
    if (!screen) {
        throw std::logic_error("The bot cannot play " + driver.screenName());
    }
    return *screen;
}

} // namespace

void openLevel(Driver& driver, GameModes mode, int level) {
    if (mode == GAME_MODE_CLASSIC) {
        GameConfig::setClassicalCurrentLevel(level);
        driver.open("classic");
    } else if (mode == GAME_MODE_PUZZLE) {
        Config::setCurrentLevel(level);
        driver.open("puzzle");
    } else {
        GameConfig::setArcadeCurrentLevel(level);
        driver.open("arcade");
    }
    driver.step();
}

Outcome playLevel(Driver& driver, std::int64_t seed, const PlayOptions& options) {
    const Link<GameScreen> screen = awaitGameScreen(driver);
    Player player(driver, seed, options.style);
    int frames = 0;
    // Game time and not real time, so the limit does not depend on the machine's speed.
    const auto seconds = [&] { return frames * Driver::kFrameSeconds; };
    for (; screen && !screen->gameLayer().hasEnded() && seconds() < options.withinSeconds; ++frames) {
        player.act(*screen.get());
        driver.step();
        if (options.watch && screen) {
            options.watch(screen->gameLayer());
        }
    }

    Outcome outcome{.seconds = static_cast<float>(seconds()), .shots = player.shots()};
    // Without a screen, only the time and the shots are known, and the other fields keep their
    // defaults.
    if (screen) {
        GameLayer& field = screen->gameLayer();
        const auto* puzzle = dynamic_cast<const PuzzleGameLayer*>(&field);
        // A win is asked for first, since a game that has ended is otherwise taken as lost.
        outcome.ending = field.isWin() ? Ending::Won : field.hasEnded() ? Ending::Lost : Ending::Unfinished;
        outcome.score = field.getScore();
        outcome.stars = puzzle ? puzzle->getStars() : 0;
    }
    return outcome;
}

bool areChainsInOrder(GameLayer& field) {
    return std::ranges::all_of(field.board().tracks(), [](const Track& track) {
        // Equal neighbours pass: 3, 5, 5 is in order and 3, 5, 4 is not. An empty track passes
        // too.
        return std::ranges::is_sorted(track.balls, {}, &Ball::pathIndex);
    });
}

} // namespace drova::bot
