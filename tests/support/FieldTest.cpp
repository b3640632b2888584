/*
 * Builds a small level, opens it in the mode under test and lets tests lay, shoot at and read back
 * chains of balls. The level is kept as JSON until start() writes it over the packaged one, so
 * changes must come before that. Afterwards layChain() replaces a chain, the shooting helpers fire
 * at it, runUntilStill() waits for the outcome and chain() returns it in the same letters.
 */
#include "support/FieldTest.h"

#include <algorithm>

#include "playfield/Depths.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/JsonDocument.h"

namespace drova {

namespace {

constexpr int kStandingStill = 1'000'000;
// The level file places the gun by a corner: for a gun at 320, 500 it holds 250 and 570.
constexpr int kHalfGun = 70;
// A shot this many points past a ball's centre goes in ahead of that ball.
constexpr float kJustAhead = 4;

Json::Value pair(const char* first, int firstValue, const char* second, int secondValue) {
    Json::Value value;
    value[first] = firstValue;
    value[second] = secondValue;
    return value;
}

Json::Value straightPath(int number, int width, int y) {
    Json::Value path;
    path["path_type"] = "path" + std::to_string(number);
    for (const int x : {0, width / 2, width}) {
        path["path"].append(pair("x", x, "y", y));
    }
    return path;
}

BubbleTypes colourOf(char letter) {
    // Relies on the colours being numbered in order: 'a' is BUBBLE_TYPE_A and 'c' is two above it.
    return static_cast<BubbleTypes>(BUBBLE_TYPE_A + letter - 'a');
}

} // namespace

std::string modeName(GameModes mode) {
    return mode == GAME_MODE_CLASSIC ? "classic" : mode == GAME_MODE_PUZZLE ? "puzzle" : "arcade";
}

FieldTest::FieldTest(GameModes mode) : mode_(mode) {
    level["id"] = kLevel;
    level["path_id"] = "straight";
    level["speed"] = kStandingStill;
    level["level_score"] = 1'000'000;
    level["bubble_goals"].append(pair("type", BUBBLE_TYPE_G, "nums", 1000));
    level["shooter"].append(
        pair("x", static_cast<int>(kGunPlace.x) - kHalfGun, "y", static_cast<int>(kGunPlace.y) + kHalfGun));
    for (int colour = BUBBLE_TYPE_A; colour <= BUBBLE_TYPE_G; ++colour) {
        level["props"].append(pair("type", colour, "percent", 15));
    }
    for (const int x : {100, 280, 460}) {
        level["star"].append(pair("x", x, "y", 1050));
    }
}

void FieldTest::writeLevel() const {
    Json::Value paths;
    for (int i = 0; i < std::ssize(pathWidths); ++i) {
        // Paths are numbered from 1. The first runs above the gun, any further one below it.
        paths["paths"].append(straightPath(i + 1, pathWidths[i], i == 0 ? kUpperY : kLowerY));
    }
    writeAsset("paths/straight.json", toJsonLine(paths));
    writeAsset(formatText("level/%s/%d.txt", modeName(mode_).c_str(), level["id"].asInt()),
               toJsonLine(level));
}

void FieldTest::start() {
    writeLevel();
    const int id = level["id"].asInt();
    // All three modes are pointed at the level, so whichever one is opened finds it.
    GameConfig::setClassicalCurrentLevel(id);
    Config::setCurrentLevel(id);
    GameConfig::setArcadeCurrentLevel(id);
    open(modeName(mode_));
    isStarted_ = true;
}

// By the time layChain() is called here isStarted_ is set, so the two don't call each other for
// ever.
void FieldTest::startEmpty() {
    start();
    ASSERT_TRUE(runUntil([this] { return !field().getIsRollIn(); }));
    layChain("");
    if (pathWidths.size() > 1) {
        layChain("g", kRearIndex, 2);
    }
}

GameScreen& FieldTest::screen() const {
    return dynamic_cast<GameScreen&>(*driver().screen());
}

void FieldTest::layChain(std::string_view letters, int rearIndex, int number) {
    if (!isStarted_) {
        startEmpty();
    }
    Track& laid = track(number);
    // The track's own list is emptied before the balls leave the board, so it never holds removed
    // ones.
    field().board().removeSpriteArray(std::exchange(laid.balls, {}));
    // Goes from the rear forwards, as each ball added becomes the new front. With "ab.c" from 60,
    // a is at 60, b one kSpacing on and c three.
    for (int index = rearIndex; const char letter : letters) {
        if (letter != '.') {
            laid.addBall(BallKind{colourOf(letter)}.make({}));
            laid.front().setPathPosition(laid.point(index).position, index);
            field().board().attach(laid.balls.back(), depth::kBall);
        }
        index += kSpacing;
    }
}

std::string FieldTest::chain(int number) const {
    std::string letters;
    for (int i = 0; i < track(number).count(); ++i) {
        if (i > 0) {
            // Rounds to whole balls: a gap of one spacing gives no dot, 1.4 spacings none, 1.6 or
            // 2 spacings one. The maximum keeps overlapping balls from giving a negative count.
            letters.append(std::max(0, (track(number).gapBehind(i) - kSpacing / 2) / kSpacing), '.');
        }
        letters += colourLetter(track(number).ball(i).type);
    }
    return letters;
}

std::vector<int> FieldTest::pathIndexes(int number) const {
    std::vector<int> indexes;
    std::ranges::transform(track(number).balls, std::back_inserter(indexes), &Ball::pathIndex);
    return indexes;
}

void FieldTest::shootAt(int index, char colour) {
    shootUpFrom(track().ball(index).mx + kJustAhead, colourOf(colour));
}

void FieldTest::shootUpFrom(float x, std::optional<BubbleTypes> type) {
    field().gun().changeShooterPosition({x, kGunPlace.y});
    if (type) {
        // With both balls of the gun alike, the shot has this colour whichever one goes first.
        field().gun().loadBoth(*type);
    }
    // The tap is at the gun's own x, so the shot flies straight up.
    tap({x, kUpperY});
}

bool FieldTest::isStill() const {
    const auto isBusy = [](const Track& each) {
        return !each.attractedBalls.empty() || each.recoilBallIndex >= 1;
    };
    const auto isSliding = [](const std::shared_ptr<Node>& node) {
        // Children that are not balls give null here and are passed over.
        const auto* ball = dynamic_cast<const Ball*>(node.get());
        return ball && ball->insertPoint;
    };
    return field().flight().flyingBalls().empty() && !field().skills().isLaserShowing() &&
           std::ranges::none_of(field().board().tracks(), isBusy) &&
           std::ranges::none_of(field().board().ballBatchNode().getChildren(), isSliding);
}

void FieldTest::runUntilStill() {
    // Right after a tap nothing flies yet, so isStill() would be true at once without this head
    // start.
    run(0.25);
    ASSERT_TRUE(runUntil([this] { return isStill(); }));
    step();
}

void FieldTest::clearOneRun() {
    // The shot makes "baaac". The three a's go, and b and c differ, so nothing pulls the ends
    // together.
    layChain("baac");
    shootAt(1, 'a');
    runUntilStill();
}

bool FieldTest::wasPlayed(std::string_view sound) const {
    // The log names every effect that was asked for, even with the sound switched off.
    return std::ranges::count(events().log, "sounds/" + std::string(sound) + ".ogg") > 0;
}

} // namespace drova
