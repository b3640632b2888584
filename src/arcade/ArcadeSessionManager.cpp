/*
 * Turns the unfinished Arcade level into one line of JSON held by GameConfig, and back. save()
 * writes the gun's balls and expendTime as they stand, so the caller fills them first; the chains
 * come as its argument. loadBalls() goes the other way through parse(), which refills those same
 * fields and returns the chains. An empty gun slot is stored as BUBBLE_TYPE_NONE.
 */
#include "arcade/ArcadeSessionManager.h"

#include <json/json.h>

#include "arcade/ArcadeScene.h"
#include "engine/Engine.h"
#include "services/GameConfig.h"
#include "services/JsonDocument.h"

namespace drova {

namespace {

Json::Value toJson(std::optional<BallKind> kind) {
    Json::Value ball;
    ball["type"] = kind ? kind->type : BUBBLE_TYPE_NONE;
    ball["skill_type"] = kind ? kind->skill : BUBBLE_SKILL_NONE;
    return ball;
}

// Walks from the highest index down, so the front ball is stored first and parse() can append the
// chain in that order. Positions and pathIndex are written too, but parse() takes back only the
// kinds.
Json::Value toJson(const Track& track) {
    Json::Value chain;
    chain["pathType"] = track.name();
    for (int i = track.count() - 1; i >= 0; --i) {
        const Ball& ball = track.ball(i);
        // append() returns the stored element, so the fields added below land in the record
        // itself.
        Json::Value& entry = chain["balls"].append(toJson(BallKind::of(ball)));
        entry["positionX"] = ball.getPosition().x;
        entry["positionY"] = ball.getPosition().y;
        entry["pos"] = ball.pathIndex;
    }
    return chain;
}

/// A chain holds only colours; the gun may also hold a laser.
std::optional<BallKind> readBall(const JsonField& ball, bool isInGun) {
    constexpr int kUnreadable = -1;
    const int type = ball["type"].asInt();
    const JsonField skillField = ball["skill_type"];
    // A missing skill counts as 0, while a present but unusable one falls back to -1 and so is not
    // mistaken for it.
    const int skill = skillField.isPresent() ? skillField.asInt(JsonField::kModest, kUnreadable) : 0;

    const bool isLaser = isInGun && type == BUBBLE_TYPE_LASER && skill == BUBBLE_SKILL_NONE;
    const bool isColoured = isColour(type) && skill >= BUBBLE_SKILL_NONE && skill <= BUBBLE_SKILL_ARROW;
    if (!isLaser && !isColoured) {
        return std::nullopt;
    }
    return BallKind{static_cast<BubbleTypes>(type), static_cast<BubbleSkills>(skill)};
}

// BUBBLE_TYPE_NONE leaves held as it was; a ball that readBall() refuses empties it.
void readGunBall(const JsonField& ball, std::optional<BallKind>& held) {
    if (ball["type"].asInt() != BUBBLE_TYPE_NONE) {
        held = readBall(ball, true);
    }
}

std::optional<BallKind> kindOf(const Ball* ball) {
    return ball ? std::optional(BallKind::of(*ball)) : std::nullopt;
}

} // namespace

ArcadeSessionManager& ArcadeSessionManager::sharedArcadeSessionManager() {
    return Shared<ArcadeSessionManager>::get();
}

void ArcadeSessionManager::purgeArcadeSessionManager() {
    Shared<ArcadeSessionManager>::purge();
}

void ArcadeSessionManager::setCurrentBall(const Ball* ball) {
    currentBall = kindOf(ball);
}

void ArcadeSessionManager::setNextBall(const Ball* ball) {
    nextBall = kindOf(ball);
}

void ArcadeSessionManager::save(std::span<const Track> tracks) {
    levelId_ = GameConfig::getArcadeCurrentLevel();
    Json::Value record;
    record["level_id"] = levelId_;
    record["score"] = score_;
    record["shoot_count"] = shootCount_;
    record["comb_count"] = combCount_;
    record["expend_time"] = expendTime;
    record["current_ball"] = toJson(currentBall);
    record["next_ball"] = toJson(nextBall);
    for (const Track& track : tracks) {
        record["map"].append(toJson(track));
    }
    GameConfig::setArcadeSession(toJsonLine(record));
}

void ArcadeSessionManager::saveFormParent() const {
    if (parentScene) {
        logDebug("parentScene!=NULL");
        parentScene->saveGameState();
    }
}

void ArcadeSessionManager::clear() {
    GameConfig::setArcadeSession("");
}

ArcadeSessionManager::Chains ArcadeSessionManager::loadBalls() {
    return parse(GameConfig::getArcadeSession());
}

ArcadeSessionManager::Chains ArcadeSessionManager::parse(std::string_view text) {
    const JsonDocument document(text);
    const JsonField record = document.root();
    if (!record.isObject()) {
        reset();
        return {};
    }
    levelId_ = record["level_id"].asInt();
    score_ = record["score"].asUnsigned();
    shootCount_ = record["shoot_count"].asInt();
    combCount_ = record["comb_count"].asInt();
    expendTime = record["expend_time"].asInt({0, std::numeric_limits<int>::max()});
    readGunBall(record["current_ball"], currentBall);
    readGunBall(record["next_ball"], nextBall);

    Chains chains;
    for (const JsonField& entry : record["map"].objects()) {
        auto& chain = chains[entry["pathType"].asText()];
        // If a path is listed twice the later entry wins: 5 balls and then 3 give a chain of 3,
        // not 8.
        chain.clear();
        for (const JsonField& ball : entry["balls"].objects()) {
            if (const auto kind = readBall(ball, false)) {
                chain.push_back(*kind);
            }
        }
    }
    return chains;
}

// init() assigns a fresh object over this one, which would also drop the link to the screen, so
// the link is carried across. The score factor goes back to 1 as well.
void ArcadeSessionManager::reset() {
    const Link<ArcadeScene> parent = parentScene;
    init();
    parentScene = parent;
}

} // namespace drova
