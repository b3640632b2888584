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
#include "services/JsonDocument.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

namespace fs = std::filesystem;

void loadSheet(const fs::path& file, const FrameList& list) {
    const Size picture = textureCache().load((file.parent_path() / list.textureFile).string())->size();
    EXPECT_FALSE(list.frames.empty());
    for (const auto& [name, rect] : list.frames) {
        EXPECT_LE(rect.maxX(), picture.width) << name;
        EXPECT_LE(rect.maxY(), picture.height) << name;
    }
}

void loadPropertyList(const std::string& file) {
    if (const auto list = FrameList::parse(files().read(file).value())) {
        loadSheet(file, *list);
    } else if (files().readDictionary(file).contains("maxParticles")) {
        ParticleSystem::create(file);
    } else {
        EXPECT_FALSE(files().readDictionary(file).empty());
    }
}

std::string printableAscii() {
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
        EXPECT_TRUE(JsonDocument(files().read(file).value(), file).isParsed());
    } else {
        EXPECT_THAT(file, testing::ContainsRegex("-(licence|notice).txt$"))
            << "is of a kind that nothing loads";
    }
}

using PackedFiles = DrawnEngineTest;

TEST_F(PackedFiles, AllLoadAndTogetherStayUnder25Megabytes) {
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

} // namespace
} // namespace drova
