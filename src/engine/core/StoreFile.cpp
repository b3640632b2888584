#include "engine/core/StoreFile.h"

#include <sqlite3.h>
#include <zlib.h>

#include <thread>

#include "engine/core/Database.h"
#include "engine/core/Log.h"

namespace drova {

namespace fs = std::filesystem;

namespace {

// SQLite has no truth values, so a column of its own tells them from integers. Nor does it notice damage to
// the last page of a long text, so texts carry a checksum.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value, is_bool INTEGER, checksum INTEGER)"
    " WITHOUT ROWID";
constexpr const char* kReadAll = "SELECT key, value, is_bool, checksum FROM settings";
constexpr const char* kReadOne = "SELECT key, value, is_bool, checksum FROM settings WHERE key = ?";
constexpr const char* kReplace = "INSERT OR REPLACE INTO settings VALUES (?, ?, ?, ?)";
constexpr const char* kAddIfNew = "INSERT OR IGNORE INTO settings VALUES (?, ?, ?, ?)";

enum Column { kKey, kValue, kIsBool, kChecksum };

/// The statements here are sound, so a plain error means that the table is not ours.
bool isDamage(const Database::Error& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string textOf(sqlite3_stmt* row, Column column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

int checksumOf(const std::string& text) {
    return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

bool isSpoilt(sqlite3_stmt* row) {
    return sqlite3_column_type(row, kValue) == SQLITE_TEXT &&
           sqlite3_column_int(row, kChecksum) != checksumOf(textOf(row, kValue));
}

std::optional<Setting> valueOf(sqlite3_stmt* row) {
    if (isSpoilt(row)) {
        return std::nullopt;
    }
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

/// Keeps all that can be read, also when it throws.
void readRows(const Database& database, Settings& settings) {
    const auto rows = database.prepare(kReadAll);
    bool foundSpoilt = false;
    while (database.step(rows)) {
        foundSpoilt = foundSpoilt || isSpoilt(rows.get());
        if (auto value = valueOf(rows.get())) {
            settings.insert_or_assign(textOf(rows.get(), kKey), std::move(*value));
        }
    }
    if (foundSpoilt) {
        throw Database::Error(SQLITE_CORRUPT, "a text is not as it was saved");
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

void bind(sqlite3_stmt* row, Column column, double number) {
    sqlite3_bind_double(row, column + 1, number);
}

void writeRows(const Database& database, const char* sql, const Settings& settings) {
    const auto statement = database.prepare(sql);
    sqlite3_stmt* row = statement.get();
    for (const auto& [key, value] : settings) {
        bind(row, kKey, key);
        std::visit([row](const auto& plain) { bind(row, kValue, plain); }, value);
        bind(row, kIsBool, std::holds_alternative<bool>(value));
        const auto* text = std::get_if<std::string>(&value);
        bind(row, kChecksum, text ? checksumOf(*text) : 0);
        database.step(statement);
    }
}

std::string uriOf(const fs::path& path) {
    std::string uri = "file://";
    for (const char c : fs::absolute(path).string()) {
        uri += c == '%' || c == '?' || c == '#' ? formatText("%%%02X", c) : std::string(1, c);
    }
    return uri;
}

} // namespace

StoreFile::StoreFile(fs::path path) : path_(std::move(path)) {}

StoreFile::~StoreFile() = default;

Settings StoreFile::load() {
    Settings settings;
    if (!isThere(path_)) {
        return settings;
    }
    try {
        readInto(settings);
    } catch (const std::exception& error) {
        logError("%s: the settings cannot be read (%s)", path_.c_str(), error.what());
    }
    if (needsRefill_ && !settings.empty()) {
        save({}, settings);
    }
    return settings;
}

void StoreFile::readInto(Settings& settings) {
    try {
        open();
        readRows(*database_, settings);
        checkIntegrity(*database_);
    } catch (const Database::Error& error) {
        if (isDamage(error)) {
            noteDamage(error.what());
            moveAside();
        } else {
            database_.reset();
            readWithoutWriting(settings);
        }
    }
}

// An ordinary reader makes an index of the write-ahead log beside it, which a full or read-only disk refuses.
void StoreFile::readWithoutWriting(Settings& settings) const {
    const char* how = isThere(path_.native() + "-wal") ? "?vfs=unix-none" : "?immutable=1";
    const Database database(uriOf(path_) + how, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    database.leaveUntouchedOnClose();
    database.execute("PRAGMA locking_mode = EXCLUSIVE");
    readRows(database, settings);
}

std::optional<std::string> StoreFile::save(const Settings& changes, const Settings& known) {
    try {
        try {
            write(changes, known);
        } catch (const Database::Error& error) {
            if (!isDamage(error)) {
                throw;
            }
            noteDamage(error.what());
            write(changes, known);
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        // Closing takes back the half-made transaction, and the next try sees the disk afresh.
        database_.reset();
        return formatText("%s: the settings cannot be saved (%s)", path_.c_str(), error.what());
    }
}

std::optional<Setting> StoreFile::hold(const std::string& key) {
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
        moveAside();
    }
    if (!database_) {
        open();
    }
    if (!database_->isInTransaction()) {
        database_->execute("BEGIN IMMEDIATE");
    }
}

void StoreFile::write(const Settings& changes, const Settings& known) {
    beginWriting();
    if (needsRefill_) {
        writeRows(*database_, kAddIfNew, known);
    }
    writeRows(*database_, kReplace, changes);
    database_->execute("COMMIT");
    needsRefill_ = false;
}

void StoreFile::open() {
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    database_ = std::make_unique<Database>(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

    // SQLite does not wait for another game that is making the same file at the same moment.
    constexpr int kTries = 20;
    constexpr std::chrono::milliseconds kPause{5};
    for (int tries = 1;; ++tries) {
        try {
            return database_->execute(kSetUp);
        } catch (const Database::Error& error) {
            if (error.code != SQLITE_BUSY || tries == kTries) {
                throw;
            }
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

void StoreFile::noteDamage(const std::string& damage) {
    closeUntouched();
    damage_ = damage;
    needsRefill_ = true;
}

void StoreFile::moveAside() {
    std::string aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) {
        aside = formatText("%s.damaged-%d", path_.c_str(), number);
    }
    for (const char* part : {"-wal", "-shm", ""}) {
        if (isThere(path_.native() + part)) {
            fs::rename(path_.native() + part, aside + part);
        }
    }
    logError("%s: the settings are damaged (%s) and were moved to %s", path_.c_str(), damage_->c_str(),
             aside.c_str());
    damage_.reset();
}

} // namespace drova
