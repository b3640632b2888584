/*
 * Wraps a SQLite connection so that failed calls become exceptions carrying the result code and
 * the connection's message. Statements are prepared here, then stepped until no row is left, and
 * finalise themselves when released. Ordinary calls wait a set time for locks held by others,
 * while executeAtOnce does not wait.
 */
#include "engine/core/Database.h"

#include <sqlite3.h>

namespace drova {

Database::Database(const std::string& name, int openFlags) : connection_(nullptr, &sqlite3_close_v2) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, openFlags, nullptr);
    // Taken over before the check, since SQLite can hand out a connection even when opening fails;
    // it must still be closed, and it holds the error message.
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, static_cast<int>(kWaitForOthers.count()));
}

void Database::execute(const char* sql) const {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

bool Database::step(const Statement& statement) const {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) {
        return true;
    }
    // Reached at the end of the rows and on failure alike: the reset returns the failed step's
    // error, and readies the statement to run again.
    check(sqlite3_reset(statement.get()));
    return false;
}

bool Database::isInTransaction() const {
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

void Database::rollBack() const {
    if (isInTransaction()) {
        // The result is ignored, so a failed rollback does not throw over the error being handled.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::copyTo(const Database& destination) const {
    sqlite3* into = destination.connection_.get();
    sqlite3_backup* copy = sqlite3_backup_init(into, "main", connection_.get(), "main");
    if (!copy) {
        // SQLite leaves the reason for a failed start in the destination connection.
        destination.check(sqlite3_errcode(into));
    }
    // Finishing reports no busy or locked file, so a copy that another game held off is told by its step.
    const int stepped = sqlite3_backup_step(copy, -1);
    destination.check(sqlite3_backup_finish(copy));
    if (stepped != SQLITE_DONE) {
        throw Error(stepped, sqlite3_errstr(stepped));
    }
}

void Database::executeAtOnce(const char* sql) const {
    sqlite3_busy_timeout(connection_.get(), 0);
    const int result = sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
    // The wait is restored before the check, which may throw.
    sqlite3_busy_timeout(connection_.get(), static_cast<int>(kWaitForOthers.count()));
    check(result);
}

void Database::foldLog() const {
    try {
        executeAtOnce("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const Error&) {
        // A full or read-only disk: the next launch folds it.
    }
}

void Database::leaveUntouchedOnClose() const {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::check(int result) const {
    if (result != SQLITE_OK) {
        throw Error(result, sqlite3_errmsg(connection_.get()));
    }
}

} // namespace drova
