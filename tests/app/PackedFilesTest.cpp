/*
 * Loads the packed assets through the engine's own readers, then puts unusable files in place of
 * some of them. load() picks the reader by extension, and a property list is sorted further by its
 * contents. Many of these calls drop their result; the errors that the engine reports are checked
 * at the end instead. The second test runs the game itself, opens the screen that needs the file
 * and counts the errors that name it.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/draw/FrameList.h"
#include "engine/draw/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/UiLayout.h"
#include "model/LevelFactory.h"
#include "model/PathFile.h"
#include "services/JsonDocument.h"
#include "support/EngineTest.h"
#include "support/FileContents.h"
#include "support/GameTest.h"

namespace drova {
namespace {

namespace fs = std::filesystem;

/// Far above any of them: each reader's own bound is put to the test where the file is loaded as the game
/// does.
constexpr std::size_t kAnyPackedFile = 64 << 20;

// The picture is looked up beside the list, and no frame may reach past its right or upper bound.
void loadSheet(const fs::path& file, const FrameList& list) {
    const Size picture = textureCache().load((file.parent_path() / list.textureFile).string())->size();
    EXPECT_FALSE(list.frames.empty());
    for (const auto& [name, rect] : list.frames) {
        EXPECT_LE(rect.maxX(), picture.width) << name;
        EXPECT_LE(rect.maxY(), picture.height) << name;
    }
}

void loadPropertyList(const std::string& file) {
    // The frame list is tried first; a file that is neither that nor a particle system need only
    // be a dictionary with something in it.
    if (const auto list = FrameList::parse(files().read(file, kAnyPackedFile).value())) {
        loadSheet(file, *list);
    } else if (files().readDictionary(file, kAnyPackedFile).contains("maxParticles")) {
        ParticleSystem::create(file);
    } else {
        EXPECT_FALSE(files().readDictionary(file, kAnyPackedFile).empty());
    }
}

std::string printableAscii() {
    // From space to tilde, both included: 126 - 32 + 1 = 95 characters.
    std::string text('~' - ' ' + 1, ' ');
    std::iota(text.begin(), text.end(), ' ');
    return text;
}

// Whatever the engine cannot use, it reports as missing.
void load(const std::string& file) {
    const fs::path kind = fs::path(file).extension();
    if (kind == ".webp" || kind == ".png" || kind == ".jpg") {
        textureCache().load(file);
    } else if (kind == ".plist") {
        loadPropertyList(file);
    } else if (kind == ".fnt") {
        // The whole range is laid out so that a glyph missing from the font comes to light.
        Label::withBitmapFont(file, printableAscii());
    } else if (kind == ".ttf" || kind == ".TTF" || file == "Arial") {
        Label::withTrueType(file, 24, ""); // Some hold only the few characters that their screen shows.
    } else if (kind == ".tmx") {
        TileMap::create(file);
    } else if (kind == ".xml") {
        UiLayout::load(file);
    } else if (kind == ".ogg") {
        audio().playEffect(file);
    } else if (kind == ".mp3") {
        audio().playMusic(file, false);
    } else if (kind == ".json" || file.starts_with("level/")) {
        // Level files are JSON under a .txt name, so the folder tells them apart.
        EXPECT_TRUE(JsonDocument(files().read(file, kAnyPackedFile).value(), file).isParsed());
    } else {
        EXPECT_THAT(file, testing::ContainsRegex("-(licence|notice).txt$"))
            << "is of a kind that nothing loads";
    }
}

using PackedFiles = DrawnEngineTest;

TEST_F(PackedFiles, AllLoadAndTogetherStayUnder25Megabytes) {
    // A file known to lie one folder down leads to the root of the assets: the first parent is
    // images, the second the root.
    const fs::path assets = files().fullPath("images/menu.plist").value().parent_path().parent_path();
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file()) {
            const std::string file = entry.path().lexically_relative(assets);
            SCOPED_TRACE(file);
            load(file);
            textureCache().removeUnused();
            bytes += entry.file_size();
        }
    }
    expectClean();
    EXPECT_LT(bytes, 25'000'000u);
}

using MisplacedFiles = GameTest;

// As for a damaged file, what else fails for its want is told too: a frame that a frame list would have held.
TEST_F(MisplacedFiles, AHugeFileOrAFifoIsNamedOnceAndTheGamePlaysOn) {
    const std::string path = pathfile::nameFor(LevelFactory::createLevel(GAME_MODE_CLASSIC, 1).getPathId());
    const std::pair<std::string, const char*> cases[]{
        {"fonts/text_en.plist", "statistics"},
        {"fonts/default_small.fnt", "statistics"},
        {"images/achivement.webp", "statistics"},
        {"level/classic/1.txt", "classic"},
        {path, "classic"},
        {"images/game_ui.plist", "classic"},
        {"effects/track_two.plist", "classic"},
        {"egg/dodge.xml", "dodge"},
    };
    for (const auto& [file, screen] : cases) {
        for (const Misplaced what : {Misplaced::HugeFile, Misplaced::Fifo}) {
            SCOPED_TRACE(file);
            // The name has to be free: on the second pass the huge file of the first still holds
            // it.
            std::filesystem::remove(assetFolder() / file);
            putMisplaced(what, assetFolder() / file);
            relaunch();
            open(screen);
            const std::string shown = screenName();
            step(120);
            EXPECT_EQ(screenName(), shown);
            // Errors about other files are allowed; the one that starts with this file's name must
            // come once, not once per use.
            EXPECT_EQ(
                std::ranges::count_if(events().errors,
                                      [&](const std::string& line) { return line.starts_with(file + ": "); }),
                1);
        }
        // The FIFO must not be left for the later cases, several of which open the same screen.
        std::filesystem::remove(assetFolder() / file);
    }
}

} // namespace
} // namespace drova
