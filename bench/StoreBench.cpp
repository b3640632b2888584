#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "Figure.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Database.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"

namespace drova {
namespace {

namespace fs = std::filesystem;

constexpr int kLevelsWithRecords = 300;
constexpr int kOtherKeys = 60;
constexpr int kSavesOfAKilledLaunch = 80;

std::string recordsText() {
    std::string records = "[";
    for (int level = 1; level <= kLevelsWithRecords; ++level) {
        records += formatText(R"(%s{"level":%d,"stars":%d,"score":%d})", level > 1 ? "," : "", level,
                              level % 4, level * 37);
    }
    return records + "]";
}

/// The store of a long game: records of many levels in each mode, and the rest of the keys.
void fillStore(Store& store) {
    for (const char* key : {"achivement_puzzle", "achivement_classical", "achivement_arcade"}) {
        store.setString(key, recordsText());
    }
    for (int key = 0; key < kOtherKeys; ++key) {
        store.setInteger(formatText("key_%d", key), key * 1000);
    }
    store.flush();
}

/// The files of a data folder, as a launch finds them.
class Folder {
public:
    /// As a launch that was closed leaves them, or one that was killed after some saves.
    explicit Folder(bool afterAKill) {
        {
            Store store(file());
            fillStore(store);
        }
        (void)Store(file()); // Makes the copy.
        if (afterAKill && fork() == 0) {
            // The store is not closed, so what was saved stays in the log.
            Store store(file());
            for (int save = 0; save < kSavesOfAKilledLaunch; ++save) {
                store.setInteger("play_level_times", save);
                store.flush();
            }
            _exit(0);
        }
        wait(nullptr);
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files_[entry.path().filename()] = bytes.str();
        }
    }

    void restore() const {
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            fs::remove(entry.path());
        }
        for (const auto& [name, bytes] : files_) {
            std::ofstream(folder_.path() / name, std::ios::binary) << bytes;
        }
    }

    fs::path file() const { return folder_.path() / "settings.db"; }

private:
    TemporaryFolder folder_;
    std::map<std::string, std::string> files_;
};

void timeIt(benchmark::State& state, const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

/// All that a launch does with the store before the game starts: read, check, and keep a copy.
template <bool afterAKill>
void openStore(benchmark::State& state) {
    const Folder folder(afterAKill);
    for (auto _ : state) {
        folder.restore();
        std::optional<Store> store;
        timeIt(state, [&] { store.emplace(folder.file()); });
        if (!store->find("achivement_arcade")) {
            return state.SkipWithError("the store was not read");
        }
    }
}

template <bool afterAKill>
void readRowsAlone(benchmark::State& state) {
    const Folder folder(afterAKill);
    for (auto _ : state) {
        folder.restore();
        timeIt(state, [&] {
            const Database database(folder.file(), SQLITE_OPEN_READONLY);
            const auto rows = database.prepare("SELECT key, value FROM settings");
            while (database.step(rows)) {
            }
        });
    }
}

const bool added[] = {
    addFigure({"Launch: read a store with progress", openStore<false>, "only reading its rows",
               readRowsAlone<false>, "under 5 ms", true}),
    addFigure({"Launch: the same after a killed launch", openStore<true>, "only reading its rows",
               readRowsAlone<true>, "under 10 ms", true}),
};

} // namespace
} // namespace drova
