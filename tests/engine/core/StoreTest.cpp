/*
 * Runs `Store` on a real file in a temporary folder while that file, its neighbours, the disk, the
 * user's rights or other processes give trouble. A typical test saves through one `Store`, spoils
 * something, opens another on the same file, and checks the values it gives, the lines in the
 * journal and the files left behind. The helper classes make a trouble last for one block, so a
 * store kept in a `std::optional` outside it shows what happens once the trouble has passed.
 * `takeEvents` hands over what was said so far, so that the next check starts with an empty
 * journal.
 */
#include "engine/core/Store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <csignal>
#include <thread>

#include "drive/TemporaryFolder.h"
#include "engine/core/Database.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "support/FileContents.h"

namespace drova {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write fails with an error instead, which the store can then report.
        // The signal stays ignored after the destructor.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // The hard limit is kept as it was, because a process without privileges could not raise
        // it again, and the destructor has to restore the old values.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// While it lives file modes hold, even when the tests run as root.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        constexpr uid_t kNobody = 65534;
        // The effective user alone changes. The real one stays root, which is what lets the
        // destructor go back to it. For an ordinary user the first half is already true and
        // nothing is switched.
        EXPECT_TRUE(getuid() != 0 || seteuid(kNobody) == 0);
    }
    ~AsOrdinaryUser() { EXPECT_EQ(seteuid(getuid()), 0); }
};

/// While it lives a folder and its files can only be read, even when the tests run as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        // Rights are changed before the user is, and the destructor goes the other way round: only
        // the owner or root may change modes, and the ordinary user may be neither.
        allow(fs::perms(0555));
        user_.emplace();
    }
    ~ReadOnlyFolder() {
        user_.reset();
        allow(fs::perms::owner_all);
    }

private:
    void allow(fs::perms rights) const {
        fs::permissions(folder_, rights);
        // This reaches the entries directly in the folder and not what lies in folders below it.
        // Mode 0555 keeps the folder listable, so the loop still works after the line above.
        for (const auto& file : fs::directory_iterator(folder_)) {
            fs::permissions(file, rights);
        }
    }

    fs::path folder_;
    // Optional so that the constructor and the destructor can choose the moment at which the user
    // changes.
    std::optional<AsOrdinaryUser> user_;
};

/// Ends the test, rather than letting it wait for ever.
class Deadline {
public:
    // SIGALRM has no handler here, so it ends the whole test process. One alarm exists per
    // process, so two deadlines at once would disturb each other.
    Deadline() { alarm(kSeconds); }
    ~Deadline() { alarm(0); }

private:
    static constexpr unsigned kSeconds = 20;
};

class SettingsStore : public testing::Test {
protected:
    // Opens, saves one key and closes, so each call stands for a whole launch. Opening also renews
    // the `.last-good` copy with what the file held before this save, which several tests count
    // on.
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
            // Both keys go into the same flush, so a reader that finds `count` and `twin`
            // different has caught half a flush. The child does not wait for an answer, so it may
            // have flushed more often than was reported when the kill lands.
            do {
                const int next = store.getInteger("count") + 1;
                store.setInteger("count", next);
                store.setString("twin", std::to_string(next));
                store.flush();
            } while (write(reports[1], &report, 1) == 1);
            _exit(1);
        }
        // The child must be the last holder of the write end. If it died early while the parent
        // still held one too, the read below would never meet the end of the pipe.
        close(reports[1]);
        // The count is tested before the read, so with 0 the child is killed without waiting for a
        // report, perhaps before it has made the file.
        for (char report = 0; flushes > 0 && read(reports[0], &report, 1) == 1;) {
            --flushes;
        }
        kill(child, SIGKILL);
        // Once the child has been waited for, its locks are gone too, and the next store meets
        // only what it left on disk.
        waitpid(child, nullptr, 0);
        close(reports[0]);
    }

    const Events::Lines& errors() const { return journal.events().errors; }

    /// Flips the lowest bit of the first byte of `found` in the file, and gives the bytes it then holds.
    std::string flipIn(const std::string& found) const {
        // The main file alone is searched, so the text must have left SQLite's log, as it does
        // when the last store on the file closes. Only the first place found is changed. If there
        // is none, `at` throws and ends the test, which the expectation alone would not do.
        std::string bytes = contentsOf(file);
        EXPECT_NE(bytes.find(found), bytes.npos) << found;
        bytes.at(bytes.find(found)) ^= 1;
        folder.write("settings.db", bytes);
        return bytes;
    }

    fs::path named(const char* end) const { return file.native() + end; }

    /// A store as the game wrote it before each row had a checksum of all of it.
    void writeEarlierForm() const {
        // The table lacks the `row_checksum` column of the present form. The number 1515870810 is
        // 0x5a5a5a5a, which stands in the file as four equal bytes that `flipIn` can find.
        const Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.execute(
            "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value,"
            " is_bool INTEGER, checksum INTEGER) WITHOUT ROWID; INSERT INTO settings VALUES"
            " ('best_level', 1515870810, 0, 0), ('music', 1, 1, 0), ('name', 'abc', 0, 891568578)");
    }

    // Called between rounds so that `.damaged-` numbers start at 1 again and no copy from one
    // round helps the next. A store may still be open at that moment, since POSIX lets open files
    // be removed.
    void clear() const {
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            fs::remove_all(entry);
        }
    }

    /// Level 5 and score 9, in the store and in the copy of the launch that found them.
    void saveAndKeepACopy() const {
        // A copy holds what a launch found, not what it saved. Opening for the score copies level
        // 5 alone, and it takes the third opening, which saves nothing, to bring score 9 into the
        // copy.
        save("level", 5);
        save("score", 9);
        (void)Store(file);
        ASSERT_TRUE(fs::exists(named(".last-good")));
    }

    /// As a damaged store's replacement is found when it was never written: made, but empty.
    void emptyTheStore() const {
        const Database database(file, SQLITE_OPEN_READWRITE);
        database.execute("DELETE FROM settings");
    }

    Journal journal{{.record = true, .quiet = true}};
    TemporaryFolder folder;
    // Built from `folder`, and so declared after it.
    fs::path file = folder.path() / "settings.db";
};

TEST_F(SettingsStore, ABatchReachesTheFileOnlyAsAWhole) {
    Store store(file);
    {
        // The flush inside the block writes nothing yet: a second store still reads the default 0.
        // Leaving the block writes the batch without another call to `flush`.
        const Store::Batch batch(store);
        store.setInteger("level", 8);
        store.flush();
        EXPECT_EQ(store.getInteger("level"), 8);
        EXPECT_EQ(Store(file).getInteger("level"), 0);
    }
    EXPECT_EQ(Store(file).getInteger("level"), 8);
}

TEST_F(SettingsStore, KeepsEachTypeAndReadsAnotherTypeAsTheDefault) {
    // A quote, a zero byte and a byte that is not valid UTF-8, used both as key and as value: text
    // pasted into a statement, or cut at the zero, would not come back the same.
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
        // Set after the last flush and never flushed, so it must be lost: closing a store does not
        // save.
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

    // Types are not converted into each other, so 3.0 is no integer and a boolean is no 1. The
    // exception is a whole number read as a float: -2 gives -2.0f.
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
        // At least, not exactly, since the child may flush again between its last report and the
        // kill. If the file held 5, a round of 2 must leave 7 or more.
        EXPECT_GE(store.getInteger("count"), flushed + flushes);
        flushed = store.getInteger("count");
        EXPECT_EQ(store.getString("twin", "0"), std::to_string(flushed));
    }
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SettingsStore, TwoGamesOnOneFolderKeepEachOthersSettings) {
    constexpr int kKeysEach = 50;
    // Each thread has its own store and flushes after each key, so that their writes interleave. A
    // flush that wrote back its own picture of the whole table would wipe out the keys of the
    // other.
    const auto play = [this](const std::string& name) {
        Store store(file);
        for (int i = 0; i < kKeysEach; ++i) {
            store.setInteger(name + std::to_string(i), i);
            store.flush();
        }
    };
    {
        // Leaving the block joins both threads, so the store below is opened after the last flush
        // of each.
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
    // In turn: no database at all, a database cut after its first page, the same with a page of
    // filler behind it, and a file of a single byte. The second and third still begin with a valid
    // header.
    const std::vector<std::string> damaged{
        "not a database, though long enough to be one",
        sound.substr(0, kPage),
        sound.substr(0, kPage) + std::string(kPage, '\x55'),
        "S",
    };
    for (const std::string& bytes : damaged) {
        folder.write("settings.db", bytes);
        save("score", 9);
        EXPECT_THAT(journal.takeEvents().errors, ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(Store(file).getInteger("score"), 9);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Files moved aside are numbered from 1 in the order they were found, so `damaged[0]` has
        // to be in `.damaged-1` and `damaged[3]` in `.damaged-4`. An earlier one must not be
        // replaced by a later one.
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
    // The length stays the same and the pages stay well formed, so SQLite reads the row without
    // complaint and only the store's own checksum can tell. The file was opened just once, while
    // empty, so no copy holds the text either.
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
        // Opened while nothing can be written, it must still read `lives`. The two failing flushes
        // below give one error between them.
        store.emplace(file);
        for (const char* key : {"first", "second"}) {
            store->setInteger(key, 1);
            store->flush();
        }
    }
    EXPECT_EQ(store->getInteger("lives"), 2);
    EXPECT_EQ(store->getInteger("first"), 1);
    // No key is set again here, so the flush has to remember what failed to reach the file
    // earlier.
    store->flush();
    EXPECT_EQ(Store(file).getInteger("first"), 1);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(SettingsStore, OnAReadOnlyDiskItStillReadsAndSavesLater) {
    for (const bool closedProperly : {true, false}) {
        // The second way leaves SQLite's log behind, as the killed process never closed its store,
        // so the flushes have to be read from there without writing to the folder.
        closedProperly ? save("count", 1) : killAfterFlushes(10);
        std::optional<Store> store;
        {
            const ReadOnlyFolder readOnly(folder.path());
            store.emplace(file);
            store->setBool("closed properly", closedProperly);
            store->flush();
            store->flush();
        }
        // The folder is not cleared between the rounds: the count stands at 1 after the first, and
        // ten reported flushes bring it to 11 or more.
        EXPECT_GE(store->getInteger("count"), closedProperly ? 1 : 11);
        store->flush();
        // The default is the opposite of the expected value, so a key that was never saved fails
        // the check in both rounds.
        EXPECT_EQ(Store(file).getBool("closed properly", !closedProperly), closedProperly);
        EXPECT_THAT(journal.takeEvents().errors, ElementsAre(HasSubstr("cannot be saved")));
    }
}

TEST_F(SettingsStore, WritesByNameIntoATableWhoseColumnsStandInAnotherOrder) {
    {
        const Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // `value` stands before `key`, so a store that counted on the places of the columns would
        // swap the two.
        database.execute(
            "CREATE TABLE settings (value, key TEXT PRIMARY KEY, is_bool INTEGER, checksum INTEGER)"
            " WITHOUT ROWID; INSERT INTO settings (key, value, is_bool, checksum) VALUES ('lives', 2, 0, 0)");
    }
    save("score", 9);
    const Store store(file);
    EXPECT_EQ(store.getInteger("lives"), 2);
    EXPECT_EQ(store.getInteger("score"), 9);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SettingsStore, ANonFileInTheWayIsNamedAndTheGamePlaysWithoutSaving) {
    // Each case is the end of a file name and what to put there; the empty end means the settings
    // file itself.
    const std::vector<std::pair<const char*, void (*)(const fs::path&)>> cases{
        {"", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
        {"-wal", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
        {"-shm", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
        {"-journal", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
        {"", [](const fs::path& path) { fs::create_directory(path); }},
        {"-wal", [](const fs::path& path) { fs::create_directory(path); }},
        {"-shm", [](const fs::path& path) { fs::create_directory(path); }},
    };
    for (const auto& [end, makeInTheWay] : cases) {
        save("lives", 2);
        const fs::path inTheWay = named(end);
        fs::remove(inTheWay);
        makeInTheWay(inTheWay);
        {
            // Opening a FIFO for reading waits until somebody writes to it, so a store that opened
            // first and looked afterwards would hang here.
            const Deadline deadline;
            Store store(file);
            // With only a side file blocked the saved 2 can still be read from the main file. With
            // the settings file itself replaced, nothing is left to read.
            EXPECT_EQ(store.getInteger("lives"), *end ? 2 : 0) << inTheWay;
            store.setInteger("score", 9);
            store.flush();
            store.flush();
        }
        const auto said = journal.takeEvents().errors;
        EXPECT_THAT(said, AllOf(Not(IsEmpty()), Each(HasSubstr(inTheWay.native() + ": "))));
        EXPECT_THAT(said, Each(HasSubstr("not a file")));
        fs::remove_all(inTheWay);
        // The score must not turn up once the way is free: the store was closed without a
        // successful flush, and what it held went with it.
        EXPECT_EQ(Store(file).getInteger("score"), 0) << inTheWay;
        clear();
    }
}

TEST_F(SettingsStore, AReadOnlyStoreLeavesNothingBehindAndTheFileInTheWayIsNamed) {
    save("lives", 2);
    // The ordinary user can create files in the folder, so the single file made read-only below is
    // the one obstacle.
    fs::permissions(folder.path(), fs::perms::all);
    for (const char* end : {"", "-wal"}) {
        // The first round writes the settings file again with its own bytes; the second lays an
        // empty log beside it. The complaint has to name whichever of the two is read-only.
        folder.write(std::string("settings.db") + end, *end ? "" : contentsOf(file));
        fs::permissions(named(end), fs::perms(0444));
        {
            const AsOrdinaryUser user;
            save("score", 9);
            EXPECT_EQ(Store(file).getInteger("lives"), 2);
        }
        EXPECT_THAT(journal.takeEvents().errors,
                    ElementsAre(HasSubstr(named(end).native() + ": the settings cannot be saved")));
        EXPECT_FALSE(fs::exists(named("-shm"))) << end;
        // In the second round the log was put there by the test itself, so its presence is checked
        // in the first round only.
        EXPECT_TRUE(*end || !fs::exists(named("-wal")));
        fs::permissions(named(end), fs::perms::all);
        fs::remove(named("-wal"));
        {
            const AsOrdinaryUser user;
            save("score", 9);
        }
        EXPECT_EQ(Store(file).getInteger("score"), 9);
        EXPECT_THAT(errors(), IsEmpty());
    }
}

TEST_F(SettingsStore, AFlipInAKeyOrAValueIsReportedAndTheFileKept) {
    // One is a key, one a number and one a text. SQLite stores integers with the highest byte
    // first, so 0x5a5b5c5d stands in the file in just this order, and the flip turns its first
    // byte into 0x5b.
    for (const char* flipped : {"best_level", "\x5a\x5b\x5c\x5d", "abc"}) {
        {
            Store store(file);
            store.setInteger("best_level", 0x5a5b5c5d);
            store.setString("name", "abc");
            store.flush();
        }
        const std::string bytes = flipIn(flipped);
        const Store store(file);
        EXPECT_THAT(journal.takeEvents().errors, ElementsAre(HasSubstr("damaged"))) << flipped;
        // The file set aside must equal the bytes after the flip: the damage is kept as it was
        // found and not repaired.
        EXPECT_TRUE(contentsOf(named(".damaged-1")) == bytes) << flipped;
        clear();
    }
}

TEST_F(SettingsStore, AStoreOfTheEarlierFormLoadsWithoutAWordAndIsCheckedWholeOnceSaved) {
    writeEarlierForm();
    {
        Store store(file);
        EXPECT_EQ(store.getInteger("best_level"), 0x5a5a5a5a);
        EXPECT_TRUE(store.getBool("music"));
        EXPECT_EQ(store.getString("name"), "abc");
        // Saving a different key is enough to give the old rows their full checksum, which is why
        // the flip in the untouched `best_level` is noticed below.
        store.setInteger("score", 9);
        store.flush();
    }
    EXPECT_THAT(errors(), IsEmpty());
    flipIn("\x5a\x5a\x5a\x5a");
    // Read as it stands, the flipped number would be 0x5b5a5a5a. The right value comes from the
    // copy that the launch above made when it opened the file.
    EXPECT_EQ(Store(file).getInteger("best_level"), 0x5a5a5a5a);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(SettingsStore, DamageCostsNoMoreThanWhatWasSavedSinceTheLastLaunch) {
    enum class Copy { kSound, kMissing, kDamaged, kNotAFile };
    for (const Copy copy : {Copy::kSound, Copy::kMissing, Copy::kDamaged, Copy::kNotAFile}) {
        for (const bool damaged : {false, true}) {
            save("level", 5);
            // This opening makes the copy, which therefore holds the level but not yet the score.
            // With a damaged store and a sound copy the level comes back as 5 while the score is
            // 0.
            save("score", 9);
            const fs::path kept = named(".last-good");
            ASSERT_TRUE(fs::exists(kept));
            if (copy == Copy::kMissing) {
                fs::remove(kept);
            } else if (copy == Copy::kDamaged) {
                folder.write("settings.db.last-good", "not a database, though long enough to be one");
            } else if (copy == Copy::kNotAFile) {
                fs::remove(kept);
                mkfifo(kept.c_str(), 0600);
            }
            if (damaged) {
                folder.write("settings.db", "S");
            }
            const Deadline deadline;
            const Store store(file);
            const bool isBack = damaged && copy == Copy::kSound;
            EXPECT_EQ(store.getInteger("level"), damaged && !isBack ? 0 : 5);
            EXPECT_EQ(store.getInteger("score"), damaged ? 0 : 9);
            const auto said = journal.takeEvents().errors;
            if (damaged) {
                ASSERT_THAT(said, ElementsAre(HasSubstr("damaged")));
                // The complaint names the copy only if the settings were taken from it.
                EXPECT_EQ(said[0].find(kept.native()) != std::string::npos, isBack);
                // By a second opening the settings from the copy must be back in the store, not
                // just in the memory of the launch that recovered them.
                EXPECT_EQ(Store(file).getInteger("level"), isBack ? 5 : 0);
            } else {
                // While the store itself is sound, a missing or spoilt copy is not worth a
                // complaint.
                EXPECT_THAT(said, IsEmpty());
            }
            clear();
        }
    }
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace drova

namespace drova {
namespace {

TEST_F(SettingsStore, ADamagedStoreOfTheEarlierFormIsKeptAsItWasFound) {
    writeEarlierForm();
    const std::string bytes = flipIn("abc");
    // No launch has opened this store before, so there is no copy, and the number comes from the
    // damaged store's own sound row.
    EXPECT_EQ(Store(file).getInteger("best_level"), 0x5a5a5a5a);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_TRUE(contentsOf(named(".damaged-1")) == bytes);
    // A log with content beside the file would change what SQLite reads from it, so nothing, such
    // as a new column, may have been written before it was moved aside.
    EXPECT_TRUE(!fs::exists(named(".damaged-1-wal")) || fs::file_size(named(".damaged-1-wal")) == 0);
}

TEST_F(SettingsStore, DamageFoundOnAFullDiskGoesOnFromTheCopyThenAndOnceThereIsRoom) {
    save("level", 5);
    save("score", 9);
    (void)Store(file);
    folder.write("settings.db", "S");
    {
        // The settings come from the copy but cannot be written into a new store, which is why a
        // second complaint follows the one about the damage.
        const FullDisk full;
        const Store store(file);
        EXPECT_EQ(store.getInteger("level"), 5);
        EXPECT_EQ(store.getInteger("score"), 9);
    }
    EXPECT_THAT(journal.takeEvents().errors,
                ElementsAre(HasSubstr("the game goes on with those"), HasSubstr("cannot be saved")));
    // The first launch with room must write the settings back, and the second must find them there
    // without a further complaint.
    for (int launch = 1; launch <= 2; ++launch) {
        const Store store(file);
        EXPECT_EQ(store.getInteger("level"), 5) << launch;
        EXPECT_EQ(store.getInteger("score"), 9) << launch;
    }
    // The first launch with room found nothing in the store, said so, and wrote the copy's settings back.
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("the game goes on with those")));
}

TEST_F(SettingsStore, ACopyThatCannotBeRefreshedIsNeverTakenForThatOfTheLastLaunch) {
    save("level", 9);
    {
        Store store(file);
        store.setString("name", "abc");
        store.flush();
    }
    // `.last-good.part` is the draft of the next copy. A folder with something in it cannot be
    // removed or replaced like a file, so no new copy can be made.
    fs::create_directories(named(".last-good.part") / "in the way");
    save("level", 40);
    flipIn("abc");
    // The last launch could not renew the copy, so one left from before would be a launch too old.
    // The level comes from its own sound row, and the complaint must not speak of the last launch.
    EXPECT_EQ(Store(file).getInteger("level"), 40);
    EXPECT_THAT(errors(), ElementsAre(AllOf(HasSubstr("damaged"), Not(HasSubstr("last launch")))));
}

} // namespace
} // namespace drova

namespace drova {
namespace {

/// Holds the store's write lock from another process, as a second game or a backup tool could.
class WriteLock {
public:
    /// Held for itself, the store cannot even be read through SQLite's locks.
    enum class Kind { kWriting, kForItself };

    explicit WriteLock(const fs::path& file, Kind kind = Kind::kWriting) {
        std::array<int, 2> ready{};
        EXPECT_EQ(pipe(ready.data()), 0);
        EXPECT_EQ(pipe(release_.data()), 0);
        holder_ = fork();
        if (holder_ == 0) {
            // If the child kept this write end, its own read below would never meet the end of the
            // pipe and it would wait for ever.
            close(release_[1]);
            const Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // An open BEGIN IMMEDIATE holds the write lock but lets others read. In exclusive
            // locking mode SQLite keeps its locks even after the COMMIT, until the connection
            // closes.
            database.execute(kind == Kind::kWriting ? "BEGIN IMMEDIATE"
                                                    : "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
                                                      " SELECT * FROM settings; COMMIT");
            char byte = 0;
            (void)!write(ready[1], &byte, 1);
            (void)!read(release_[0], &byte, 1);
            // `_exit` runs no destructors and none of the parent's test code; the locks go with
            // the process.
            _exit(0);
        }
        close(ready[1]);
        char byte = 0;
        // The constructor returns once the child has reported that it holds the lock, so a store
        // opened afterwards is sure to meet it. If the child dies first, the read gives 0 and the
        // expectation fails.
        EXPECT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
    }
    ~WriteLock() {
        // The child wakes at the end of the pipe, and waiting for it makes sure that the lock is
        // gone when the block ends. Another process forked while this object lives would inherit
        // the write end and delay that.
        close(release_[1]);
        waitpid(holder_, nullptr, 0);
    }

private:
    std::array<int, 2> release_{};
    pid_t holder_ = 0;
};

TEST_F(SettingsStore, AWriteBackThatCannotBeMadeIsReportedLeavesTheCopyAndIsMadeAtTheNextSave) {
    enum class Trouble { kHeldLock, kFullDisk };
    const struct {
        Trouble trouble;
        bool isEmptied; ///< Rather than cut to nothing.
    } cases[] = {{Trouble::kHeldLock, true},
                 {Trouble::kHeldLock, false},
                 {Trouble::kFullDisk, true},
                 {Trouble::kFullDisk, false}};
    for (const auto& [trouble, isEmptied] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(trouble) << isEmptied);
        saveAndKeepACopy();
        // Neither is an error to SQLite, which takes a file of no bytes for a new database. The
        // store has to notice for itself that the settings are gone although a copy has some.
        isEmptied ? emptyTheStore() : fs::resize_file(file, 0);
        const std::string copy = contentsOf(named(".last-good"));
        std::optional<Store> store;
        {
            std::optional<WriteLock> lock;
            std::optional<FullDisk> full;
            trouble == Trouble::kHeldLock ? (void)lock.emplace(file) : (void)full.emplace();
            const Deadline deadline;
            store.emplace(file);
            EXPECT_EQ(store->getInteger("level"), 5);
            EXPECT_EQ(store->getInteger("score"), 9);
        }
        EXPECT_THAT(journal.takeEvents().errors,
                    ElementsAre(AllOf(HasSubstr("the game goes on with those of the last launch"),
                                      Not(HasSubstr("cannot be read"))),
                                HasSubstr("the settings cannot be saved")));
        // The store is still empty at this point, so a copy renewed from it would destroy the last
        // place that holds the settings.
        EXPECT_TRUE(contentsOf(named(".last-good")) == copy);

        // One ordinary save has to carry the recovered level and score into the file together with
        // the new key.
        store->setInteger("lives", 3);
        store->flush();
        store.reset();
        const Store next(file);
        EXPECT_EQ(next.getInteger("level"), 5);
        EXPECT_EQ(next.getInteger("score"), 9);
        EXPECT_EQ(next.getInteger("lives"), 3);
        EXPECT_THAT(journal.takeEvents().errors, IsEmpty());
        clear();
    }
}

TEST_F(SettingsStore, TwoLaunchesAtOnceKeepTheCopy) {
    constexpr int kPairs = 60;
    saveAndKeepACopy();
    for (int pair = 0; pair < kPairs; ++pair) {
        std::array<pid_t, 2> launches{};
        for (pid_t& launch : launches) {
            // The two processes open the same store at nearly the same time, and both may try to
            // renew the copy. The rounds are repeated because a clash depends on timing.
            launch = fork();
            if (launch == 0) {
                (void)Store(file);
                // The child must not run on into the rest of the test and the teardown, which
                // belong to the parent.
                _exit(0);
            }
        }
        for (const pid_t launch : launches) {
            waitpid(launch, nullptr, 0);
        }
        ASSERT_TRUE(fs::exists(named(".last-good"))) << pair;
    }
    folder.write("settings.db", "S");
    EXPECT_EQ(Store(file).getInteger("level"), 5);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("the game goes on with those of the last launch")));
}

TEST_F(SettingsStore, ALaunchFoldsTheLogSoThatDamageToItCostsNoEarlierLaunch) {
    constexpr std::size_t kLogHeader = 32;
    constexpr std::size_t kFrameHeader = 24;
    constexpr int kFirstFlushes = 200;
    // SQLite stops reading a log at the first frame that is cut or fails its checksum. Byte 32 +
    // 24 + 100 = 156 lies in the page of the first frame, so either kind of damage loses the whole
    // log.
    for (const bool isCut : {false, true}) {
        save("lives", 2);
        killAfterFlushes(kFirstFlushes);
        // This launch has to move the 200 flushes of the killed one from the log into the main
        // file as it opens. Its own flushes may be lost with the log, so the check below asks for
        // 200 and not 205.
        killAfterFlushes(5);
        std::string log = contentsOf(named("-wal"));
        ASSERT_GT(log.size(), kLogHeader + kFrameHeader + 100);
        if (isCut) {
            log.resize(kLogHeader + kFrameHeader + 100);
        } else {
            log[kLogHeader + kFrameHeader + 100] ^= 1;
        }
        folder.write("settings.db-wal", log);
        const Store store(file);
        EXPECT_GE(store.getInteger("count"), kFirstFlushes) << isCut;
        EXPECT_EQ(store.getString("twin"), std::to_string(store.getInteger("count"))) << isCut;
        EXPECT_EQ(store.getInteger("lives"), 2) << isCut;
        clear();
    }
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SettingsStore, ANumberThatTheFileCannotKeepIsRefusedAndTheRestSaved) {
    {
        Store store(file);
        store.setDouble("bar", 0.5);
        store.flush();
        // SQLite keeps a NaN as NULL, so the store refuses it and names the key. The earlier 0.5
        // stays in the file, and the level in the same flush is saved all the same.
        store.setDouble("bar", std::nan(""));
        store.setInteger("level", 3);
        store.flush();
    }
    EXPECT_THAT(journal.takeEvents().errors,
                ElementsAre(AllOf(HasSubstr("\"bar\""), HasSubstr("not a number"))));
    const Store store(file);
    EXPECT_EQ(store.getDouble("bar"), 0.5);
    EXPECT_EQ(store.getInteger("level"), 3);
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace drova

namespace drova {
namespace {

TEST_F(SettingsStore, AStoreThatAnotherProgramHoldsForItselfCostsALaunchAShortWaitAtMost) {
    for (const bool isEmptied : {false, true}) {
        saveAndKeepACopy();
        if (isEmptied) {
            emptyTheStore();
        }
        std::optional<Store> store;
        {
            const WriteLock lock(file, WriteLock::Kind::kForItself);
            const Deadline deadline;
            store.emplace(file);
            // SQLite's locks bar the way to the store, and in the second round it holds no level
            // at all, so there the value can come only from the copy.
            EXPECT_EQ(store->getInteger("level"), 5) << isEmptied;
            store->setInteger("lives", 3);
            store->flush();
        }
        EXPECT_THAT(journal.takeEvents().errors, Contains(HasSubstr("the settings cannot be saved")))
            << isEmptied;
        store->flush();
        store.reset();
        // The flush after the lock is gone must save the new key and leave the earlier score in
        // place.
        EXPECT_EQ(Store(file).getInteger("lives"), 3) << isEmptied;
        EXPECT_EQ(Store(file).getInteger("score"), 9) << isEmptied;
        journal.takeEvents();
        clear();
    }
}

TEST_F(SettingsStore, AGameWhoseStoreWasMovedAsideByAnotherSavesIntoTheNewOne) {
    Store running(file);
    running.setInteger("level", 5);
    running.flush();
    // Both files go, as when another launch finds damage. The running store still has the old
    // files open, and a rename does not change that: further writes through them would land in the
    // file set aside.
    fs::rename(file, named(".damaged-1"));
    fs::rename(named("-wal"), named(".damaged-1-wal"));
    // Makes a new store under the old name, without the level that the running game saved.
    save("score", 9);
    running.setInteger("lives", 3);
    // The level was already flushed, but into the file now set aside. The flush therefore has to
    // write it again along with `lives`, and must not disturb the score that the other launch
    // saved.
    running.flush();
    const Store store(file);
    EXPECT_EQ(store.getInteger("level"), 5);
    EXPECT_EQ(store.getInteger("score"), 9);
    EXPECT_EQ(store.getInteger("lives"), 3);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SettingsStore, TwoLaunchesOnADamagedStoreKeepWhatEachSaves) {
    constexpr int kPairs = 40;
    for (int pair = 0; pair < kPairs; ++pair) {
        saveAndKeepACopy();
        folder.write("settings.db", "S");
        std::array<pid_t, 2> launches{};
        for (int i = 0; i < 2; ++i) {
            launches[i] = fork();
            if (launches[i] == 0) {
                // Both launches may find the same damage. If the slower one moved aside the new
                // store that the faster one had just made, the key saved there would be lost.
                Store store(file);
                store.setInteger(i == 0 ? "first" : "second", 1);
                store.flush();
                _exit(0);
            }
        }
        for (const pid_t launch : launches) {
            waitpid(launch, nullptr, 0);
        }
        const Store store(file);
        // A lost key reads as 0, so only a sum of 2 shows that both were kept.
        ASSERT_EQ(store.getInteger("first") + store.getInteger("second"), 2) << pair;
        EXPECT_EQ(store.getInteger("level"), 5) << pair;
        journal.takeEvents();
        clear();
    }
}

TEST_F(SettingsStore, DamageInAStoreThatCannotBeWrittenStillTakesTheCopy) {
    for (const bool isFull : {false, true}) {
        {
            Store store(file);
            store.setInteger("level", 5);
            store.setString("name", "abcdef");
            store.flush();
        }
        (void)Store(file);
        const std::string bytes = flipIn("abcdef");
        {
            std::optional<AsOrdinaryUser> user;
            std::optional<FullDisk> full;
            if (isFull) {
                full.emplace();
            } else {
                // The rights are set before the user changes, because afterwards this process may
                // no longer be allowed to set them.
                fs::permissions(file, fs::perms(0444));
                fs::permissions(folder.path(), fs::perms::all);
                user.emplace();
            }
            // Declared after `user` and `full`, the store is closed before either of them is
            // undone, so its closing meets the same trouble as its opening.
            const Store store(file);
            EXPECT_EQ(store.getString("name"), "abcdef") << isFull;
            EXPECT_EQ(store.getInteger("level"), 5) << isFull;
        }
        EXPECT_THAT(journal.takeEvents().errors,
                    Contains(AllOf(HasSubstr("damaged"),
                                   HasSubstr("the game goes on with those of the last launch"))))
            << isFull;
        EXPECT_EQ(Store(file).getString("name"), "abcdef") << isFull;
        journal.takeEvents();
        clear();
    }
}

TEST_F(SettingsStore, ANumberThatAnEarlierBuildKeptAsNothingIsNoDamage) {
    save("level", 7);
    {
        // As an earlier build saved a NaN: no value, under the checksum of the number.
        const Database database(file, SQLITE_OPEN_READWRITE);
        database.execute(
            "INSERT INTO settings (key, value, is_bool, checksum, row_checksum) VALUES ('bar', NULL, 0, 0, "
            "0)");
        const auto update = database.prepare("UPDATE settings SET row_checksum = ? WHERE key = 'bar'");
        // The checksum covers the key, the number as text and the rest of the row, with zero bytes
        // between the parts. It is made from the NaN while the row holds NULL, so computing it
        // from what the row now holds would give another result and look like damage.
        const std::string image = "bar\0"s + "2\0"s + formatText("%a", std::nan("")) + "\0"s + "0";
        sqlite3_bind_int(
            update.get(), 1,
            static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(image.data()), image.size())));
        database.step(update);
    }
    const Store store(file);
    EXPECT_EQ(store.getInteger("level"), 7);
    // The row is passed over in silence, as if the key had never been set.
    EXPECT_EQ(store.find("bar"), nullptr);
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace drova

namespace drova {
namespace {

TEST_F(SettingsStore, ALaunchThatCannotOpenTheDraftLeavesItToTheLaunchThatHoldsIt) {
    saveAndKeepACopy();
    const fs::path draft = named(".last-good.part");
    folder.write("settings.db.last-good.part", "");
    const int held = open(draft.c_str(), O_RDWR);
    // Stands for another launch that is busy writing the draft and holds its lock.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // Without rights to the draft a launch cannot open it, and so cannot ask whether it is locked.
    // The folder and the settings file are opened to everyone, which leaves the draft as the one
    // obstacle.
    fs::permissions(draft, fs::perms::none);
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(file, fs::perms::all);
    {
        const AsOrdinaryUser user;
        EXPECT_EQ(Store(file).getInteger("level"), 5);
    }
    // Removing a file takes rights to its folder and not to the file, so the launch could have
    // deleted the draft. It has to leave it alone, as its holder may still be writing.
    EXPECT_TRUE(fs::exists(draft));
    close(held);
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace drova
