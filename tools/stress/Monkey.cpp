/*
 * Plays the game at random through a Launch, drawing its choices from the dice it is given. play()
 * goes round until its frames are used up or the game has ended, and in each round picks a longer
 * fit: the bot, a jump to a screen, a search for the way out, a plain wait or a run of single
 * deeds. Nearly all of these pass time through wait(), which stops as soon as moment() changes, so
 * that the next input can fall right at the start of a fade, a panel or a new screen.
 */
#include "stress/Monkey.h"

#include <algorithm>

#include "app/OpenScreen.h"
#include "arcade/ArcadeRun.h"
#include "bot/Player.h"
#include "engine/Engine.h"
#include "frontend/PreLoadingScene.h"
#include "frontend/Screen.h"
#include "frontend/SplashScene.h"
#include "services/AchivementManager.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/Season.h"
#include "stress/Child.h"

namespace drova::stress {

namespace {

constexpr float kLongestFrame = 2;
constexpr float kBeyondTheEdge = 30;

constexpr std::array kKeys{"back", "back", "back", "menu", "menu", "space", "w", "a", "s", "d", "f", "b"};
constexpr std::array kGameScreens{"classic", "puzzle", "arcade"};

/// Levels with something of their own: a help page, a request for a rating, an extra life, a season's end.
constexpr std::array kNotableLevels{1, 7, 15, 20, 24, 31, 35, 49, 50, 100, 200, 300, 500};

/// The buttons that lead towards the menu.
bool leadsOut(const Node* button) {
    const std::string image = imageOf(*button);
    return std::ranges::any_of(std::array{"home", "back", "select_level", "no_thanks", "pause"},
                               [&](const char* word) { return image.find(word) != std::string::npos; });
}

} // namespace

void Monkey::makeUpProgress() {
    for (const auto& [mode, seasons] :
         {std::pair{"puzzle", Season::kPuzzleSeasons}, std::pair{"classical", Season::kClassicSeasons}}) {
        // At least the first season is open, and each open season gets a highest level of its own.
        const int open = dice_.from(1, seasons);
        set(formatText("max_%s_season", mode), open);
        for (int season = 1; season <= open; ++season) {
            set(formatText("max_%s_level_%d", mode, season), dice_.from(1, Season::kLevels));
        }
    }
    for (const char* key : {"sound_switch", "music_switch"}) {
        game_.command(formatText("set %s %s", key, dice_.oneIn(2) ? "true" : "false"));
    }
    set("play_live", dice_.from(0, 3));
    set("arcade_current_level", dice_.from(1, ArcadeRun::kLastLevel));
}

void Monkey::play(int frames) {
    // The limit is kept as a count of the launch's own frames, so play() can be called again on
    // the same launch.
    lastFrame_ = game_.frames() + frames;
    while (!isOver()) {
        isStuttering_ = dice_.oneIn(isInSideGame() ? 2 : 6);
        const GameScreen* screen = game_.gameScreen();
        // Once the flag is set, the bot gets round after round with a 1 in 20 chance of stopping
        // after each, so most levels it takes up can be played to their end. When the level is no
        // longer in play, the round falls through and the flag is tossed for again.
        if (screen && isSeeingLevelThrough_ && !screen->gameLayer().hasEnded() &&
            screen->status() == GameScreen::Status::InPlay) {
            letTheBotPlay();
            isSeeingLevelThrough_ = !dice_.oneIn(20);
            continue;
        }
        isSeeingLevelThrough_ = dice_.oneIn(2);
        // A level or a side game is left alone for longer, with a jump in 1 round of 30 against 1
        // in 8 elsewhere.
        if (dice_.oneIn(screen || isInSideGame() ? 30 : 8)) {
            // The way out is not looked for in a side game, since findTheWayOut() would stop there
            // at once and still count a success.
            jumpToAScreen();
        } else if (dice_.oneIn(40) && !isInSideGame()) {
            findTheWayOut();
        } else if (dice_.oneIn(screen ? 2 : 5)) {
            wait(dice_.from(1, 300));
        } else {
            runWild();
        }
        if (dice_.oneIn(3)) {
            hammer();
        }
    }
}

void Monkey::saveResults(int count) {
    AchivementManager& records = AchivementManager::sharedAchivementManager();
    for (; count > 0; --count) {
        const int level = dice_.from(1, Season::kClassicSeasons * Season::kLevels);
        const Record result = Record::make(dice_.from(0, 3), dice_.from(1, 100'000));
        records.save(GAME_MODE_PUZZLE, level, result);
        GameConfig::setPuzzleSeasonMaxLevel(level);
        GameConfig::setPuzzleMaxSeason(Season::getSeasonId(level));
        records.save(GAME_MODE_CLASSIC, level, result);
        GameConfig::setClassicalSeasonMaxLevel(level);
        ArcadeRun::finish(dice_.from(1, ArcadeRun::kLastLevel), result.score);

        StatisticsData statistics = StatisticsData::make();
        statistics.shootBubbleCount = dice_.from(1, 100);
        statistics.setBestLinkCount(dice_.from(1, 100));
        GameConfig::setStatisticsData(statistics);
        ++game_.tally()["made-up results saved"];
    }
    // No frame is run here, so this call is what compares the new results and passes them to
    // onProgress.
    game_.progress();
}

void Monkey::runWild() {
    for (int deeds = dice_.from(1, 20); deeds > 0; --deeds) {
        act();
        if (!wait(dice_.from(0, 30))) {
            return;
        }
    }
}

void Monkey::letTheBotPlay() {
    bot::Player player(game_.driver(), dice_.from(0, 1'000'000));
    // wait() notices only what changes after act() has returned, so the screen is looked up afresh
    // on every pass.
    for (int frames = dice_.from(60, 1500); frames > 0 && game_.gameScreen(); --frames) {
        player.act(*game_.gameScreen());
        if (!wait(1)) {
            return;
        }
    }
}

void Monkey::hammer() {
    for (int deeds = dice_.from(1, 12); deeds > 0; --deeds) {
        // Unlike runWild(), this ignores what wait() returns, so the deeds go on through whatever
        // has just begun.
        act();
        wait(dice_.from(0, 4));
    }
}

void Monkey::jumpToAScreen() {
    // The levels are set before the screen is opened, so that they are in place when it starts.
    // Otherwise it opens with those already stored.
    if (dice_.oneIn(2)) {
        chooseLevels();
    }
    const std::string_view name = dice_.oneIn(2) ? dice_.pick(kGameScreens) : dice_.pick(screenNames());
    game_.command("open " + std::string(name));
    game_.frame();
}

void Monkey::findTheWayOut() {
    constexpr int kMostTries = 400;
    constexpr int kFramesBetweenTries = 20;
    // Up to 400 tries of 20 frames each are made without a look at lastFrame_, so play() can run
    // past the frames it was given. Callers should count by game_.frames().
    for (int tries = 0; !game_.isAtMenu() && !isInSideGame() && !director().hasEnded(); ++tries) {
        require(tries < kMostTries, game_.driver().screenName() + " cannot be left");
        std::vector<Node*> ways = buttons();
        std::erase_if(ways, std::not_fn(leadsOut));
        // Even with buttons to choose from, one try in five presses back, so a button that leads
        // nowhere cannot hold up the search for good.
        if (ways.empty() || dice_.oneIn(5)) {
            game_.press("back");
        } else {
            tap(screenCentre(*dice_.pick(ways)));
        }
        for (int i = 0; i < kFramesBetweenTries; ++i) {
            game_.frame();
        }
    }
    ++game_.tally()["ways out found"];
}

void Monkey::act() {
    // In percent: 40 taps on a target, 25 taps anywhere, 13 drags, 10 half touches, 9 keys and 3
    // moves to the background.
    const int roll = dice_.from(1, 100);
    if (roll <= 40) {
        tap(somethingToTap());
    } else if (roll <= 65) {
        tap(anywhere());
    } else if (roll <= 78) {
        drag();
    } else if (roll <= 88) {
        // Half a touch: the finger may stay down across a pause, a panel or a change of screen.
        game_.touch(dice_.pick(std::array{"down", "move", "up"}), somethingToTap());
    } else if (roll <= 97) {
        game_.press(dice_.pick(kKeys));
    } else {
        hideWindow();
    }
}

void Monkey::tap(Point location) {
    game_.touch("down", location);
    if (dice_.oneIn(4)) {
        // The result is ignored on purpose: the finger must come up again even if the screen has
        // changed under it.
        wait(dice_.from(1, 10));
    }
    game_.touch("up", location);
}

void Monkey::drag() {
    Point finger = dice_.oneIn(2) ? somethingToTap() : anywhere();
    game_.touch("down", finger);
    for (int moves = dice_.from(1, 4); moves > 0; --moves) {
        // The wait may be of no frames, so several moves can arrive within a single frame.
        wait(dice_.from(0, 3));
        finger = anywhere();
        game_.touch("move", finger);
    }
    game_.touch("up", finger);
}

void Monkey::hideWindow() {
    ++game_.tally()["moves to the background"];
    game_.command("background");
    if (dice_.oneIn(2)) {
        game_.frame();
        game_.touch("up", somethingToTap());
    }
    // This must always follow. In the background Launch::frame() counts nothing, so play() would
    // never reach its last frame.
    game_.command("foreground");
}

void Monkey::set(const std::string& key, int value) {
    game_.command(formatText("set %s %d", key.c_str(), value));
}

void Monkey::chooseLevels() {
    const auto anyUpTo = [this](int last) {
        // A notable level beyond the last is lowered to it: 500 with a last level of 120 gives
        // 120.
        return dice_.oneIn(3) ? std::min(dice_.pick(kNotableLevels), last) : dice_.from(1, last);
    };
    set("current_level_id", anyUpTo(Season::kPuzzleSeasons * Season::kLevels));
    set("classical_current_level", anyUpTo(Season::kClassicSeasons * Season::kLevels));
    set("arcade_current_level", anyUpTo(ArcadeRun::kLastLevel));
}

// With no frames to wait this returns true at once, even when play is over. Otherwise the moment
// is compared after every frame, so a change is noticed within the frame that brings it.
bool Monkey::wait(int frames) {
    const Moment before = moment();
    for (; frames > 0; --frames) {
        if (isOver()) {
            return false;
        }
        game_.frame(frameSeconds());
        if (moment() != before) {
            return false;
        }
    }
    return true;
}

bool Monkey::isOver() const {
    return game_.frames() >= lastFrame_ || director().hasEnded();
}

bool Monkey::isInSideGame() const {
    const Layer* layer = game_.driver().screen();
    // With no screen at all the three casts give null as well, so that too counts as a side game.
    return !dynamic_cast<const Screen*>(layer) && !dynamic_cast<const PreLoadingScene*>(layer) &&
           !dynamic_cast<const SplashScene*>(layer);
}

Monkey::Moment Monkey::moment() const {
    const GameScreen* screen = game_.gameScreen();
    GameLayer* field = screen ? &screen->gameLayer() : nullptr;
    return {game_.driver().screen(),
            director().isFading(),
            director().getRequestedScene() != nullptr,
            screen ? static_cast<int>(screen->status()) : 0,
            field && field->getIsRollIn(),
            field && field->board().isEmpty(),
            field && field->hasEnded(),
            field && field->isLose()};
}

std::vector<Node*> Monkey::buttons() const {
    const Rect screen{{}, director().getWinSize()};
    const auto isInReach = [&](const Node& node) {
        return isButton(node) && screen.contains(screenCentre(node));
    };
    Node* root = game_.driver().root();
    return root ? findAllIn(*root, shown(isInReach)) : std::vector<Node*>{};
}

Point Monkey::anywhere() {
    return {dice_.between(-kBeyondTheEdge, Layout::WIDTH + kBeyondTheEdge),
            dice_.between(-kBeyondTheEdge, Layout::HEIGHT + kBeyondTheEdge)};
}

Point Monkey::somethingToTap() {
    if (const GameScreen* screen = game_.gameScreen(); screen && dice_.oneIn(3)) {
        return dice_.pick(screen->gameLayer().level().getShooter());
    }
    const std::vector<Node*> all = buttons();
    return all.empty() ? anywhere() : screenCentre(*dice_.pick(all));
}

// A stuttering round has a random frame of up to 2 s about once in 20 and otherwise frames of up
// to 0.1 s. A steady round has one in 600, and the rest are exactly Driver::kFrameSeconds, which
// the script can write as a bare step.
double Monkey::frameSeconds() {
    if (dice_.oneIn(isStuttering_ ? 20 : 600)) {
        ++game_.tally()["frames of random length, up to 2 s"];
        return dice_.between(0, kLongestFrame);
    }
    return isStuttering_ ? dice_.between(0, 0.1f) : Driver::kFrameSeconds;
}

} // namespace drova::stress
