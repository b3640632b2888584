#include "engine/core/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <thread>

#include "engine/core/Database.h"
#include "engine/core/Log.h"

namespace drova {

namespace fs = std::filesystem;

namespace {

// SQLite has no truth values, so a column of its own tells them from integers. Nor does it notice a changed
// byte in a row, so each row carries a checksum of all that is read from it. Rows written before that
// checksum was added carry one of their text alone, and get the whole one at the next save.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value, is_bool INTEGER, checksum INTEGER,"
    " row_checksum INTEGER) WITHOUT ROWID";
constexpr const char* kHasRowChecksums =
    "SELECT 1 FROM pragma_table_info('settings') WHERE name = 'row_checksum'";
constexpr const char* kHasTable = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings'";
constexpr const char* kAddRowChecksums = "ALTER TABLE settings ADD COLUMN row_checksum INTEGER";
constexpr const char* kReadAll = "SELECT key, value, is_bool, checksum, row_checksum FROM settings";
constexpr const char* kReadAllOfEarlierForm = "SELECT key, value, is_bool, checksum, NULL FROM settings";
constexpr const char* kReadOne =
    "SELECT key, value, is_bool, checksum, row_checksum FROM settings WHERE key = ?";
constexpr const char* kReadUnchecked =
    "SELECT key, value, is_bool, checksum, row_checksum FROM settings WHERE row_checksum IS NULL";
constexpr const char* kFindUnchecked = "SELECT 1 FROM settings WHERE row_checksum IS NULL LIMIT 1";
constexpr const char* kAddRowChecksum = "UPDATE settings SET row_checksum = ?5 WHERE key = ?1";
constexpr const char* kReplace =
    "INSERT OR REPLACE INTO settings (key, value, is_bool, checksum, row_checksum)"
    " VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kAddIfNew =
    "INSERT OR IGNORE INTO settings (key, value, is_bool, checksum, row_checksum)"
    " VALUES (?1, ?2, ?3, ?4, ?5)";

enum Column { kKey, kValue, kIsBool, kChecksum, kRowChecksum };

/// A file shorter than SQLite's header holds no settings. SQLite takes one of a single byte for an empty
/// database, and would write over it.
constexpr std::uintmax_t kHeaderBytes = 100;

/// The statements here are sound, so a plain error means that the table is not ours.
bool isDamage(const Database::Error& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// The store and the files that SQLite keeps beside it, by the ends of their names.
constexpr std::array<const char*, 4> kFileEnds{"", "-wal", "-shm", "-journal"};

std::optional<StoreFile::FileId> idOf(const fs::path& path) {
    struct stat about {};
    if (stat(path.c_str(), &about) != 0) {
        return std::nullopt;
    }
    return StoreFile::FileId{about.st_dev, about.st_ino};
}

bool isRegularFile(const std::string& name) {
    struct stat about {};
    return stat(name.c_str(), &about) == 0 && S_ISREG(about.st_mode);
}

/// The file, of those that SQLite opens by the settings' name, that it must not or cannot be given.
struct Obstacle {
    std::string file;
    const char* why;
    bool isFile;
};

// Opening a pipe waits for a writer, and nothing else but a file can hold settings. SQLite writes no journal
// beside a write-ahead log, but looks for one, so only that one may be read-only.
std::optional<Obstacle> obstacleAt(const fs::path& path, bool forWriting) {
    for (const std::string_view end : kFileEnds) {
        const std::string name = path.native() + std::string(end);
        struct stat about {};
        if (stat(name.c_str(), &about) != 0) {
            continue;
        }
        if (S_ISDIR(about.st_mode)) {
            return Obstacle{name, "it is a folder, not a file", false};
        }
        if (!S_ISREG(about.st_mode)) {
            return Obstacle{name, "it is a pipe or a device, not a file", false};
        }
        // SQLite would open it for reading alone, and leave files beside it that later games cannot write.
        if (forWriting && end != "-journal" && faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) {
            return Obstacle{name, "it is read-only", true};
        }
    }
    return std::nullopt;
}

std::string textOf(sqlite3_stmt* row, Column column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

int checksumOf(const std::string& text) {
    return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

std::int64_t textChecksumOf(const Setting& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? checksumOf(*text) : 0;
}

/// Of all that a reader takes from a row.
int rowChecksumOf(const std::string& key, const Setting& value, std::int64_t textChecksum) {
    std::string image = key + '\0' + std::to_string(value.index()) + '\0';
    image += std::visit(
        [](const auto& plain) {
            using Plain = std::decay_t<decltype(plain)>;
            if constexpr (std::is_same_v<Plain, std::string>) {
                return plain;
            } else if constexpr (std::is_same_v<Plain, double>) {
                return formatText("%a", plain);
            } else {
                return std::to_string(plain);
            }
        },
        value);
    return checksumOf(image + '\0' + std::to_string(textChecksum));
}

/// What the row says, before any check.
std::optional<Setting> contentsOf(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, kValue)) {
        case SQLITE_TEXT: return textOf(row, kValue);
        case SQLITE_FLOAT: return sqlite3_column_double(row, kValue);
        case SQLITE_INTEGER: break;
        default: return std::nullopt;
    }
    const int whole = sqlite3_column_int(row, kValue);
    if (whole != sqlite3_column_int64(row, kValue)) {
        return std::nullopt;
    }
    return sqlite3_column_int(row, kIsBool) != 0 ? Setting(whole != 0) : Setting(whole);
}

bool isOfEarlierForm(sqlite3_stmt* row) {
    return sqlite3_column_type(row, kRowChecksum) == SQLITE_NULL;
}

bool hasRowChecksumOf(sqlite3_stmt* row, const Setting& value) {
    return sqlite3_column_type(row, kRowChecksum) == SQLITE_INTEGER &&
           sqlite3_column_int64(row, kRowChecksum) ==
               rowChecksumOf(textOf(row, kKey), value, sqlite3_column_int64(row, kChecksum));
}

/// An earlier build saved a NaN, which SQLite keeps as no value at all, under the checksum of the number.
bool isKeptNaN(sqlite3_stmt* row) {
    return sqlite3_column_type(row, kValue) == SQLITE_NULL &&
           (hasRowChecksumOf(row, std::nan("")) || hasRowChecksumOf(row, -std::nan("")));
}

bool isSpoilt(sqlite3_stmt* row) {
    if (isOfEarlierForm(row)) {
        return sqlite3_column_type(row, kValue) == SQLITE_TEXT &&
               sqlite3_column_int(row, kChecksum) != checksumOf(textOf(row, kValue));
    }
    const std::optional<Setting> value = contentsOf(row);
    return value ? !hasRowChecksumOf(row, *value) : !isKeptNaN(row);
}

std::optional<Setting> valueOf(sqlite3_stmt* row) {
    return isSpoilt(row) ? std::nullopt : contentsOf(row);
}

bool hasRowChecksums(const Database& database) {
    return database.step(database.prepare(kHasRowChecksums));
}

/// Keeps all that can be read, also when it throws.
void readRows(const Database& database, Settings& settings) {
    const auto rows = database.prepare(hasRowChecksums(database) ? kReadAll : kReadAllOfEarlierForm);
    bool foundSpoilt = false;
    while (database.step(rows)) {
        foundSpoilt = foundSpoilt || isSpoilt(rows.get());
        if (auto value = valueOf(rows.get())) {
            settings.insert_or_assign(textOf(rows.get(), kKey), std::move(*value));
        }
    }
    if (foundSpoilt) {
        throw Database::Error(SQLITE_CORRUPT, "a setting is not as it was saved");
    }
}

void checkIntegrity(const Database& database) {
    const auto check = database.prepare("PRAGMA integrity_check(1)");
    if (database.step(check) && textOf(check.get(), kKey) != "ok") {
        throw Database::Error(SQLITE_CORRUPT, "its pages do not agree");
    }
}

void bind(sqlite3_stmt* row, Column column, const std::string& text) {
    sqlite3_bind_text64(row, column + 1, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void bind(sqlite3_stmt* row, Column column, int whole) {
    sqlite3_bind_int(row, column + 1, whole);
}

void bind(sqlite3_stmt* row, Column column, std::int64_t whole) {
    sqlite3_bind_int64(row, column + 1, whole);
}

void bind(sqlite3_stmt* row, Column column, double number) {
    sqlite3_bind_double(row, column + 1, number);
}

void writeRows(const Database& database, const char* sql, const Settings& settings) {
    const auto statement = database.prepare(sql);
    sqlite3_stmt* row = statement.get();
    for (const auto& [key, value] : settings) {
        if (!StoreFile::canKeep(value)) {
            continue;
        }
        bind(row, kKey, key);
        std::visit([row](const auto& plain) { bind(row, kValue, plain); }, value);
        bind(row, kIsBool, std::holds_alternative<bool>(value));
        bind(row, kChecksum, textChecksumOf(value));
        bind(row, kRowChecksum, rowChecksumOf(key, value, textChecksumOf(value)));
        database.step(statement);
    }
}

/// Gives the rows of the earlier form the checksum of the whole row. Those found spoilt are left as they are.
void checkRowsWhole(const Database& database) {
    std::vector<std::pair<std::string, int>> checksums;
    const auto rows = database.prepare(kReadUnchecked);
    while (database.step(rows)) {
        if (const auto value = valueOf(rows.get())) {
            const std::string key = textOf(rows.get(), kKey);
            checksums.emplace_back(key,
                                   rowChecksumOf(key, *value, sqlite3_column_int64(rows.get(), kChecksum)));
        }
    }
    const auto update = database.prepare(kAddRowChecksum);
    for (const auto& [key, checksum] : checksums) {
        bind(update.get(), kKey, key);
        bind(update.get(), kRowChecksum, checksum);
        database.step(update);
    }
}

bool hasUncheckedRows(const Database& database) {
    return !hasRowChecksums(database) || database.step(database.prepare(kFindUnchecked));
}

/// Inside the writer's transaction, so that of two games that open the file together only one adds the
/// column.
void addRowChecksums(const Database& database) {
    if (!hasRowChecksums(database)) {
        database.execute(kAddRowChecksums);
    }
    checkRowsWhole(database);
}

std::string uriOf(const fs::path& path) {
    std::string uri = "file://";
    for (const char c : fs::absolute(path).string()) {
        uri += c == '%' || c == '?' || c == '#' ? formatText("%%%02X", c) : std::string(1, c);
    }
    return uri;
}

void removeCompanions(const fs::path& path) {
    std::error_code ignored;
    for (const std::string_view end : kFileEnds) {
        if (!end.empty()) {
            fs::remove(path.native() + std::string(end), ignored);
        }
    }
}

void removeWithCompanions(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    removeCompanions(path);
}

bool hasTable(const Database& database) {
    return database.step(database.prepare(kHasTable));
}

using Untouched = StoreFile::Untouched;

// An ordinary reader makes an index of the write-ahead log beside it, which a full or read-only disk refuses.
void readUntouched(const fs::path& path, Settings& settings, Untouched how) {
    const bool readsLog = how.readsLog && isRegularFile(path.native() + "-wal");
    const Database database(uriOf(path) + (readsLog ? "?vfs=unix-none" : "?immutable=1"),
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    database.leaveUntouchedOnClose();
    database.execute("PRAGMA locking_mode = EXCLUSIVE");
    // An empty file, as SQLite makes one beside a log, holds no settings yet.
    if (!hasTable(database)) {
        return;
    }
    readRows(database, settings);
    if (how.checksPages) {
        checkIntegrity(database);
    }
}

std::string cannotBeRead(const std::string& file, const std::string& why) {
    return formatText("%s: the settings cannot be read (%s)", file.c_str(), why.c_str());
}

/// The draft of the copy, which one launch at a time may hold. A launch that finds it held leaves the copy to
/// the one that holds it: it is refreshing the copy from the same store.
class Draft {
public:
    enum class State { kHeld, kHeldElsewhere, kUnusable };

    explicit Draft(const fs::path& path)
        : descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644)) {
        if (descriptor_ < 0) {
            return;
        }
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            state_ = errno == EWOULDBLOCK ? State::kHeldElsewhere : State::kUnusable;
            return;
        }
        // Another launch may have renamed it into the copy in the meantime, and the lock be on the copy.
        struct stat held {};
        struct stat named {};
        if (fstat(descriptor_, &held) != 0 || stat(path.c_str(), &named) != 0 ||
            held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
            state_ = State::kHeldElsewhere;
        } else if (S_ISREG(held.st_mode) && ftruncate(descriptor_, 0) == 0) {
            state_ = State::kHeld;
        }
    }
    ~Draft() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    State state() const { return state_; }

private:
    int descriptor_;
    State state_ = State::kUnusable;
};

bool hasEvery(const Settings& stored, const Settings& settings) {
    return std::ranges::all_of(settings, [&](const auto& setting) {
        const auto found = stored.find(setting.first);
        return found != stored.end() && found->second == setting.second;
    });
}

} // namespace

StoreFile::StoreFile(fs::path path) : path_(std::move(path)), copy_(path_.native() + ".last-good") {}

StoreFile::~StoreFile() = default;

// A launch, in the order of its steps. The copy stands for the store that a launch found sound, so it is only
// refreshed from a store that has been read back holding every setting that the game goes on with.
Settings StoreFile::load() {
    Settings settings;
    const Reading reading = read(settings);
    if (damage_ || settings.empty()) {
        goOnFromCopy(settings, reading.trouble);
    } else if (reading.trouble) {
        logError("%s", reading.trouble->c_str());
    }
    if (reading.isReadOnly || damage_ || !writeBack(settings)) {
        return settings;
    }
    foldLog();
    if (holdsAll(settings)) {
        refreshCopy();
    }
    return settings;
}

// Something in the way is seen before SQLite opens anything: opening a pipe would wait for a writer.
StoreFile::Reading StoreFile::read(Settings& settings) {
    const auto obstacle = obstacleAt(path_, true);
    if (!isThere(path_)) {
        return {.isReadOnly = obstacle.has_value()};
    }
    if (obstacle && !isRegularFile(path_)) {
        return {.trouble = cannotBeRead(obstacle->file, obstacle->why), .isReadOnly = true};
    }
    const auto found = idOf(path_);
    if (obstacle) {
        return {.trouble = readWithoutWriting(settings, found, {.readsLog = obstacle->isFile}),
                .isReadOnly = true};
    }
    try {
        open();
        readRows(*database_, settings);
        checkIntegrity(*database_);
        return {};
    } catch (const Database::Error& error) {
        if (isDamage(error)) {
            noteDamage(error.what(), found);
            return {};
        }
        database_.reset();
    }
    // As when the disk is full and a store cut to nothing cannot be set up: what it holds can still be read.
    return {.trouble = readWithoutWriting(settings, found, {})};
}

std::optional<std::string> StoreFile::readWithoutWriting(Settings& settings, std::optional<FileId> found,
                                                         Untouched how) {
    try {
        readUntouched(path_, settings, how);
    } catch (const Database::Error& error) {
        if (!isDamage(error)) {
            return cannotBeRead(path_, error.what());
        }
        noteDamage(error.what(), found);
    } catch (const std::exception& error) {
        return cannotBeRead(path_, error.what());
    }
    return std::nullopt;
}

// Damage, or nothing read, beside a copy with settings. A damaged file may still give an older version of a
// setting, with its checksum, from a page that it had let go, so there the copy wins over what was read.
void StoreFile::goOnFromCopy(Settings& settings, const std::optional<std::string>& trouble) {
    std::optional<Settings> kept = readCopy();
    if (kept && damage_) {
        kept->merge(settings);
        settings.swap(*kept);
    } else if (kept) {
        settings.merge(*kept);
    }
    needsRefill_ = needsRefill_ || kept;
    const std::string goingOn =
        kept ? formatText("; the game goes on with those of the last launch, from %s", copy_.c_str()) : "";
    if (!damage_) {
        if (trouble) {
            logError("%s%s", trouble->c_str(), goingOn.c_str());
        } else if (kept) {
            logError("%s: the settings are gone%s", path_.c_str(), goingOn.c_str());
        }
        return;
    }
    try {
        moveAside(goingOn);
    } catch (const fs::filesystem_error& error) {
        // It stays where it is, and no save is made until it can be moved.
        logError("%s", cannotBeRead(path_, error.what()).c_str());
    }
}

// Nothing to read beside a copy with settings is what a damaged store leaves when its replacement was never
// written, by a full disk or a kill. Until the settings are back the copy is left as it is.
bool StoreFile::writeBack(const Settings& settings) {
    if (needsRefill_ && !settings.empty()) {
        return save({}, settings);
    }
    upgradeRows();
    return true;
}

void StoreFile::upgradeRows() {
    if (!database_) {
        return;
    }
    try {
        if (hasUncheckedRows(*database_)) {
            beginWriting();
            database_->execute("COMMIT");
        }
        rowsToUpgrade_ = false;
    } catch (const Database::Error&) {
        // Another game may be saving, or the disk be full: the next save tries again.
        database_->rollBack();
    }
}

// A killed launch leaves its saves in the log, and SQLite ends a log at the first frame that fails its
// checksum, dropping the rest without a word. Folded at every launch, a log holds only the launch under way.
// When another game is saving, or the disk is full, the next launch folds it.
void StoreFile::foldLog() const {
    if (database_) {
        database_->foldLog();
    }
}

bool StoreFile::holdsAll(const Settings& settings) const {
    if (!database_ || settings.empty()) {
        return false;
    }
    Settings stored;
    try {
        readRows(*database_, stored);
    } catch (const Database::Error&) {
        return false;
    }
    return hasEvery(stored, settings);
}

// A copy that cannot be made or refreshed costs nothing until the file is damaged, so it is not reported.
// It is made under another name and renamed, so that a kill leaves the old copy or the new one whole. One
// that cannot be refreshed goes, lest it be taken for that of the last launch.
void StoreFile::refreshCopy() const {
    const fs::path draft = copy_.native() + ".part";
    const Draft held(draft);
    if (held.state() == Draft::State::kHeldElsewhere) {
        return;
    }
    std::error_code error = std::make_error_code(std::errc::io_error);
    if (held.state() == Draft::State::kHeld) {
        try {
            // What a killed launch left beside its draft would be read into this one.
            removeCompanions(draft);
            database_->copyTo(Database(draft, SQLITE_OPEN_READWRITE));
            removeCompanions(copy_);
            error.clear();
            fs::rename(draft, copy_, error);
        } catch (const Database::Error&) {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    if (error) {
        // A draft that another launch holds may only have been out of reach of this one.
        std::error_code ignored;
        if (held.state() == Draft::State::kHeld || !fs::is_regular_file(fs::symlink_status(draft, ignored))) {
            removeWithCompanions(draft);
        }
        removeWithCompanions(copy_);
    }
}

std::optional<Settings> StoreFile::readCopy() const {
    if (!isThere(copy_) || obstacleAt(copy_, false)) {
        return std::nullopt;
    }
    // Read without writing, since the disk may be full.
    Settings kept;
    try {
        readUntouched(copy_, kept, {.readsLog = false, .checksPages = true});
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return kept.empty() ? std::nullopt : std::optional(std::move(kept));
}

// A connection that is open keeps the files that it opened; only a new one can meet something in the way.
bool StoreFile::save(const Settings& changes, const Settings& known) {
    const std::optional<std::string> failure = write(changes, known);
    if (failure && !isFailureSaid_) {
        logError("%s", failure->c_str());
    }
    isFailureSaid_ = failure.has_value();
    if (!failure) {
        for (const auto& [key, value] : changes) {
            if (!canKeep(value)) {
                logError("%s: the setting \"%s\" is not a number, and is not saved", path_.c_str(),
                         key.c_str());
            }
        }
    }
    return !failure;
}

std::optional<std::string> StoreFile::write(const Settings& changes, const Settings& known) {
    if (const auto obstacle = database_ ? std::nullopt : obstacleAt(path_, true)) {
        return formatText("%s: the settings cannot be saved (%s)", obstacle->file.c_str(), obstacle->why);
    }
    try {
        try {
            commit(changes, known);
        } catch (const Database::Error& error) {
            if (!isDamage(error)) {
                throw;
            }
            noteDamage(error.what(), opened_);
            commit(changes, known);
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        // Closing takes back the half-made transaction, and the next try sees the disk afresh.
        database_.reset();
        return formatText("%s: the settings cannot be saved (%s)", path_.c_str(), error.what());
    }
}

std::optional<Setting> StoreFile::hold(const std::string& key) {
    if (!database_ && obstacleAt(path_, true)) {
        return std::nullopt;
    }
    try {
        beginWriting();
        const auto row = database_->prepare(kReadOne);
        bind(row.get(), kKey, key);
        return database_->step(row) ? valueOf(row.get()) : std::nullopt;
    } catch (const std::exception&) {
        // The save that follows meets the same trouble and deals with it; a damaged file must stay as it is.
        closeUntouched();
        return std::nullopt;
    }
}

void StoreFile::release() {
    if (database_) {
        database_->rollBack();
    }
}

void StoreFile::beginWriting() {
    if (damage_) {
        moveAside("");
    }
    // Another game that found the file damaged has moved it aside: what this one knows goes into the new one.
    if (database_ && !database_->isInTransaction() && idOf(path_) != opened_) {
        closeUntouched();
        needsRefill_ = true;
    }
    if (!database_) {
        open();
    }
    if (!database_->isInTransaction()) {
        database_->execute("BEGIN IMMEDIATE");
        if (rowsToUpgrade_) {
            addRowChecksums(*database_);
        }
    }
}

void StoreFile::commit(const Settings& changes, const Settings& known) {
    beginWriting();
    if (needsRefill_) {
        writeRows(*database_, kAddIfNew, known);
    }
    writeRows(*database_, kReplace, changes);
    database_->execute("COMMIT");
    needsRefill_ = false;
    rowsToUpgrade_ = false;
}

void StoreFile::open() {
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    opened_ = idOf(path_);
    if (const auto size = fs::file_size(path_, ignored); !ignored && size > 0 && size < kHeaderBytes) {
        throw Database::Error(SQLITE_NOTADB, "it is too short to be a database");
    }
    database_ = std::make_unique<Database>(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    opened_ = idOf(path_); // It may have been made just now.

    // SQLite does not wait for another game that is making the same file at the same moment, so the tries
    // are its own; one that holds the file for itself is waited for as long as a save would wait.
    constexpr std::chrono::milliseconds kPause{5};
    const auto giveUp = std::chrono::steady_clock::now() + Database::kWaitForOthers;
    for (;;) {
        try {
            return database_->executeAtOnce(kSetUp);
        } catch (const Database::Error& error) {
            if (error.code != SQLITE_BUSY || std::chrono::steady_clock::now() > giveUp) {
                throw;
            }
            database_->rollBack();
            std::this_thread::sleep_for(kPause);
        }
    }
}

void StoreFile::closeUntouched() {
    if (database_) {
        database_->leaveUntouchedOnClose();
    }
    database_.reset();
}

void StoreFile::noteDamage(const std::string& damage, std::optional<FileId> file) {
    closeUntouched();
    damage_ = damage;
    damagedFile_ = file;
    needsRefill_ = true;
}

void StoreFile::moveAside(const std::string& goingOn) {
    // Another game that found the same damage may have moved it already, and begun a new store in its place.
    if (idOf(path_) != damagedFile_) {
        logError("%s: the settings are damaged (%s), and another game has moved them aside%s", path_.c_str(),
                 damage_->c_str(), goingOn.c_str());
        damage_.reset();
        return;
    }
    std::string aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) {
        aside = formatText("%s.damaged-%d", path_.c_str(), number);
    }
    // The store goes last, so that it is never found without the log that holds some of it.
    for (auto end = kFileEnds.rbegin(); end != kFileEnds.rend(); ++end) {
        if (isThere(path_.native() + *end)) {
            fs::rename(path_.native() + *end, aside + *end);
        }
    }
    logError("%s: the settings are damaged (%s) and were moved to %s%s", path_.c_str(), damage_->c_str(),
             aside.c_str(), goingOn.c_str());
    damage_.reset();
}

} // namespace drova
