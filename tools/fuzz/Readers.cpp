/*
 * Tries fuzzed bytes on the game's parsers and then on the game itself, one kind of file or stored
 * text at a time. A feed function returns false if the parser refuses the bytes. Otherwise it
 * launches a Rig with the bytes in place of a packaged file, or puts them into GameConfig once the
 * Rig is up, and opens screens or plays. The table at the end pairs each feed function with the
 * samples that it starts from.
 */
#include "fuzz/Readers.h"

#include <array>

#include "arcade/ArcadeRun.h"
#include "arcade/ArcadeSessionManager.h"
#include "engine/Engine.h"
#include "engine/draw/FrameList.h"
#include "engine/particles/ParticleCloud.h"
#include "engine/text/GlyphTable.h"
#include "engine/tilemap/Tmx.h"
#include "engine/widgets/UiFile.h"
#include "fuzz/Rig.h"
#include "model/LevelFactory.h"
#include "model/PathBgFactory.h"
#include "model/PathFactory.h"
#include "model/PathFile.h"
#include "services/AchivementManager.h"
#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "sidegames/tank/CityScene.h"

namespace drova::fuzz {

namespace {

using Samples = std::vector<std::string>;

constexpr std::string_view kSource = "fuzzed";

/// The mode that tries these bytes: always the same one, and another after most changes to them.
std::string modeFor(std::string_view bytes) {
    // Only the length counts: 301 bytes give 301 % 3 = 1, which is puzzle.
    constexpr std::array kModes{"classic", "puzzle", "arcade"};
    return kModes[bytes.size() % kModes.size()];
}

// An empty source on the parsed level is the sign that the bytes were refused.
bool feedLevel(std::string_view bytes) {
    if (LevelFactory::parse(bytes, kSource).getSource().empty()) {
        return false;
    }
    // The same mode names the replaced file and the screen, so that the level played is the one
    // made of these bytes.
    const std::string mode = modeFor(bytes);
    Rig rig("level/" + mode + "/1.txt", bytes);
    rig.play(mode);
    rig.goHome();
    return true;
}

bool feedPath(std::string_view bytes) {
    // The launch is there to draw lots among several paths of one type.
    if (const Rig rig; !PathFactory::parse(bytes, kSource).randomPath("path1")) {
        // Bytes that give no path are still tried on the line parser, but count as refused
        // whatever it makes of them.
        PathBgFactory::parseLines(bytes, kSource);
        return false;
    }
    const std::string mode = modeFor(bytes);
    // The mode's packaged first level tells which path it uses, so the bytes replace the very path
    // file that this level asks for.
    const Level level = LevelFactory::parse(packaged("level/" + mode + "/1.txt"), kSource);
    // The unnamed Rig lives to the end of the statement, so the replaced file is there for the
    // whole of play().
    Rig(pathfile::nameFor(level.getPathId()), bytes).play(mode);
    return true;
}

bool feedColours(std::string_view bytes) {
    if (PathBgFactory::parseColours(bytes, kSource).empty()) {
        return false;
    }
    Rig("level/pc.json", bytes).show(modeFor(bytes));
    return true;
}

bool feedRecords(std::string_view bytes) {
    // Bytes are refused only if both parsers find nothing; one of the two forms is enough.
    if (AchivementManager::parseRecords(bytes, kSource).empty() &&
        ArcadeAchivementManager::parseRecords(bytes).empty()) {
        return false;
    }
    Rig rig;
    // All three stores get the same bytes, so a form that suits one parser is also met by the code
    // that expects the other.
    GameConfig::setPuzzleAchivement(bytes);
    GameConfig::setClassicalAchivement(bytes);
    GameConfig::setArcadeAchivement(bytes);
    for (const char* screen :
         {"statistics", "puzzle-seasons", "puzzle-levels", "classic-levels", "arcade-records"}) {
        rig.show(screen);
    }
    // Once the screens have shown the records, new results are saved while the fuzzed ones are
    // still stored, which tries the saving code on them too.
    const Record result = Record::make(2, 500);
    AchivementManager::sharedAchivementManager().save(GAME_MODE_PUZZLE, 1, result);
    AchivementManager::sharedAchivementManager().save(GAME_MODE_CLASSIC, 1, result);
    ArcadeRun::finish(1, result.score);
    return true;
}

// One sample for each form that feedRecords() accepts: by id with stars, and by level without.
Samples recordSamples() {
    return {
        R"([{"id":1,"score":4200,"stars":3},{"id":2,"score":90,"stars":0},{"id":101,"score":7,"stars":1}])",
        R"([{"level":12,"score":88000},{"level":3,"score":9100},{"level":1,"score":0}])"};
}

bool feedSavedRun(std::string_view bytes) {
    if (ArcadeSessionManager().parse(bytes).empty()) {
        return false;
    }
    Rig rig;
    // The remainder runs from 0 to kLastLevel - 1, so the level is from 1 to kLastLevel and
    // depends only on the length.
    GameConfig::setArcadeCurrentLevel(1 + static_cast<int>(bytes.size() % ArcadeRun::kLastLevel));
    GameConfig::setArcadeSession(bytes);
    rig.play("arcade");
    rig.goHome();
    return true;
}

// Has the game write its own samples: it plays levels 1, 8, 15 and so on, leaves each by goHome(),
// and takes the session text that is then stored.
Samples savedRunSamples() {
    Samples runs;
    for (int level = 1; level <= ArcadeRun::kLastLevel; level += 7) {
        Rig rig;
        GameConfig::setArcadeCurrentLevel(level);
        rig.play("arcade");
        rig.goHome();
        runs.push_back(GameConfig::getArcadeSession());
    }
    return runs;
}

bool feedFrameList(std::string_view bytes) {
    if (!FrameList::parse(bytes)) {
        return false;
    }
    Rig("images/game_ui.plist", bytes).show(modeFor(bytes));
    return true;
}

bool feedFont(std::string_view bytes) {
    if (!GlyphTable::parse(bytes)) {
        return false;
    }
    Rig("fonts/default_small.fnt", bytes).show(modeFor(bytes));
    return true;
}

/// An undrawn game makes no particles, so they are tried by themselves.
bool feedParticles(std::string_view bytes) {
    const std::optional<ParticleRecipe> recipe = ParticleRecipe::parse(bytes);
    if (!recipe) {
        return false;
    }
    ParticleCloud cloud(recipe->maxParticles);
    // The first step passes no time at all and the last a long one. Each round asks again for as
    // many particles as the cloud was made for, so later rounds may find it still holding earlier
    // ones.
    for (const float seconds : {0.0f, 0.016f, 0.5f, 2.0f}) {
        cloud.emit(*recipe, recipe->maxParticles, {});
        cloud.advance(seconds, recipe->gravity);
    }
    Rig("effects/run_exit.plist", bytes).show(modeFor(bytes));
    return true;
}

bool feedTileMap(std::string_view bytes) {
    if (!parseTmx(bytes)) {
        return false;
    }
    Rig rig("Round5.tmx", bytes);
    // The scene is built after the Rig, when the replaced map is already in its folder.
    rig.play(tank::CityScene::scene());
    return true;
}

bool feedLayout(std::string_view bytes) {
    if (!parseUiFile(bytes)) {
        return false;
    }
    Rig("egg/dodge.xml", bytes).play("dodge");
    return true;
}

// The names are what --reader= is matched against. The lambdas capture nothing, which lets them
// convert to the plain function pointers in Reader.
constexpr Reader kReaders[]{
    {"levels", [] { return packaged("level", "7.txt"); }, feedLevel},
    {"paths", [] { return packaged("paths", ".json"); }, feedPath},
    {"colours", [] { return packaged("level", "pc.json"); }, feedColours},
    {"records", recordSamples, feedRecords},
    {"saved-run", savedRunSamples, feedSavedRun},
    {"frame-lists", [] { return packaged("images", ".plist"); }, feedFrameList},
    {"fonts", [] { return packaged("fonts", ".fnt"); }, feedFont},
    {"particles", [] { return packaged("effects", ".plist"); }, feedParticles},
    {"tile-maps", [] { return packaged("", ".tmx"); }, feedTileMap},
    {"layouts", [] { return packaged("egg", ".xml"); }, feedLayout},
};

} // namespace

// The table has static storage, so the span and pointers into it stay valid for the whole run.
std::span<const Reader> readers() {
    return kReaders;
}

} // namespace drova::fuzz
