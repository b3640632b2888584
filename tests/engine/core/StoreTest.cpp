#include "engine/core/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "drive/TemporaryFolder.h"
#include "engine/core/Journal.h"
#include "support/FileContents.h"

namespace drova {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// While it lives a folder and its files can only be read, even when the tests run as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        constexpr uid_t kNobody = 65534;
        allow(fs::perms(0555));
        EXPECT_TRUE(getuid() != 0 || seteuid(kNobody) == 0);
    }
    ~ReadOnlyFolder() {
        EXPECT_EQ(seteuid(getuid()), 0);
        allow(fs::perms::owner_all);
    }

private:
    void allow(fs::perms rights) const {
        fs::permissions(folder_, rights);
        for (const auto& file : fs::directory_iterator(folder_)) {
            fs::permissions(file, rights);
        }
    }

    fs::path folder_;
};

class SettingsStore : public testing::Test {
protected:
    void save(std::string_view key, int value) const {
        Store store(file);
        store.setInteger(key, value);
        store.flush();
    }

    /// Counts in two keys in another process, and kills it once it has reported this many flushes.
    void killAfterFlushes(int flushes) const {
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            Store store(file);
            char report = 0;
            do {
                const int next = store.getInteger("count") + 1;
                store.setInteger("count", next);
                store.setString("twin", std::to_string(next));
                store.flush();
            } while (write(reports[1], &report, 1) == 1);
            _exit(1);
        }
        close(reports[1]);
        for (char report = 0; flushes > 0 && read(reports[0], &report, 1) == 1;) {
            --flushes;
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(reports[0]);
    }

    const Events::Lines& errors() const { return journal.events().errors; }

    Journal journal{{.record = true, .quiet = true}};
    TemporaryFolder folder;
    fs::path file = folder.path() / "settings.db";
};

TEST_F(SettingsStore, ABatchReachesTheFileOnlyAsAWhole) {
    Store store(file);
    {
        const Store::Batch batch(store);
        store.setInteger("level", 8);
        store.flush();
        EXPECT_EQ(store.getInteger("level"), 8);
        EXPECT_EQ(Store(file).getInteger("level"), 0);
    }
    EXPECT_EQ(Store(file).getInteger("level"), 8);
}

TEST_F(SettingsStore, KeepsEachTypeAndReadsAnotherTypeAsTheDefault) {
    const std::string oddText = "'); DROP TABLE settings;--\0\xff"s;
    {
        Store store(file);
        store.setInteger("lives", -2);
        store.setBool("music", true);
        store.setFloat("bar", 0.1f);
        store.setDouble("time", 3.0);
        store.setString(oddText, oddText);
        store.setString("empty", "");
        store.flush();
        store.setInteger("unflushed", 1);
    }
    const Store store(file);
    EXPECT_EQ(store.getInteger("lives"), -2);
    EXPECT_TRUE(store.getBool("music"));
    EXPECT_EQ(store.getFloat("bar"), 0.1f);
    EXPECT_EQ(store.getDouble("time"), 3.0);
    EXPECT_EQ(store.getString(oddText), oddText);
    EXPECT_EQ(store.getString("empty", "default"), "");
    EXPECT_EQ(store.find("unflushed"), nullptr);

    EXPECT_EQ(store.getInteger("music", 7), 7);
    EXPECT_EQ(store.getInteger("time", 7), 7);
    EXPECT_FALSE(store.getBool("lives"));
    EXPECT_EQ(store.getString("lives", "default"), "default");
    EXPECT_EQ(store.getFloat("lives"), -2.0f);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SettingsStore, KeepsEveryFlushWholeThroughAKill) {
    int flushed = 0;
    for (const int flushes : {0, 1, 2, 7, 30, 200, 1100, 3}) {
        killAfterFlushes(flushes);
        const Store store(file);
        EXPECT_GE(store.getInteger("count"), flushed + flushes);
        flushed = store.getInteger("count");
        EXPECT_EQ(store.getString("twin", "0"), std::to_string(flushed));
    }
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SettingsStore, TwoGamesOnOneFolderKeepEachOthersSettings) {
    constexpr int kKeysEach = 50;
    const auto play = [this](const std::string& name) {
        Store store(file);
        for (int i = 0; i < kKeysEach; ++i) {
            store.setInteger(name + std::to_string(i), i);
            store.flush();
        }
    };
    {
        const std::jthread first(play, "first");
        const std::jthread second(play, "second");
    }
    const Store store(file);
    for (int i = 0; i < kKeysEach; ++i) {
        EXPECT_EQ(store.getInteger("first" + std::to_string(i), -1), i);
        EXPECT_EQ(store.getInteger("second" + std::to_string(i), -1), i);
    }
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SettingsStore, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    constexpr std::size_t kPage = 4096;
    save("lives", 2);
    const std::string sound = contentsOf(file);
    const std::vector<std::string> damaged{
        "not a database, though long enough to be one",
        sound.substr(0, kPage),
        sound.substr(0, kPage) + std::string(kPage, '\x55'),
    };
    for (const std::string& bytes : damaged) {
        folder.write("settings.db", bytes);
        save("score", 9);
        EXPECT_THAT(journal.takeEvents().errors, ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(Store(file).getInteger("score"), 9);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(contentsOf(file.native() + ".damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
    }
}

TEST_F(SettingsStore, ASpoiltTextCountsAsDamageAndTheRestIsKept) {
    {
        Store store(file);
        store.setString("records", "the best twenty");
        store.setInteger("score", 9);
        store.flush();
    }
    std::string bytes = contentsOf(file);
    bytes.at(bytes.find("twenty")) = 'T';
    folder.write("settings.db", bytes);

    const Store store(file);
    EXPECT_THAT(journal.takeEvents().errors, ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(store.getString("records"), "");
    EXPECT_EQ(store.getInteger("score"), 9);
    EXPECT_TRUE(contentsOf(file.native() + ".damaged-1") == bytes);
}

TEST_F(SettingsStore, OnAFullDiskItSaysSoOncePlaysOnAndSavesLater) {
    save("lives", 2);
    std::optional<Store> store;
    {
        const FullDisk full;
        store.emplace(file);
        for (const char* key : {"first", "second"}) {
            store->setInteger(key, 1);
            store->flush();
        }
    }
    EXPECT_EQ(store->getInteger("lives"), 2);
    EXPECT_EQ(store->getInteger("first"), 1);
    store->flush();
    EXPECT_EQ(Store(file).getInteger("first"), 1);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(SettingsStore, OnAReadOnlyDiskItStillReadsAndSavesLater) {
    for (const bool closedProperly : {true, false}) {
        closedProperly ? save("count", 1) : killAfterFlushes(10);
        std::optional<Store> store;
        {
            const ReadOnlyFolder readOnly(folder.path());
            store.emplace(file);
            store->setBool("closed properly", closedProperly);
            store->flush();
            store->flush();
        }
        EXPECT_GE(store->getInteger("count"), closedProperly ? 1 : 11);
        store->flush();
        EXPECT_EQ(Store(file).getBool("closed properly", !closedProperly), closedProperly);
        EXPECT_THAT(journal.takeEvents().errors, ElementsAre(HasSubstr("cannot be saved")));
    }
}

} // namespace
} // namespace drova
