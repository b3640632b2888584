#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace drova {

/// A connection to an SQLite file, for the settings store. Every failure is thrown as a Database::Error.
class Database {
public:
    struct Error : std::runtime_error {
        Error(int resultCode, const std::string& message) : std::runtime_error(message), code(resultCode) {}
        int code;
    };

    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// How long a statement waits for another connection that holds the file.
    static constexpr std::chrono::milliseconds kWaitForOthers{2000};

    Database(const std::string& name, int openFlags);

    void execute(const char* sql) const;
    /// Without waiting for another connection: SQLITE_BUSY is thrown at once.
    void executeAtOnce(const char* sql) const;
    Statement prepare(const char* sql) const;

    /// True when it gave a row. At its end a statement is ready to run again.
    bool step(const Statement& statement) const;

    bool isInTransaction() const;

    /// Ends the transaction, if there is one. Never throws.
    void rollBack() const;

    /// Makes the other connection's file a copy of this one's, in one transaction there.
    void copyTo(const Database& destination) const;

    /// Folds the write-ahead log into the file and empties it, as far as it can without waiting for another
    /// connection. Never throws: what is left is folded another time.
    void foldLog() const;

    /// Closing would otherwise fold the write-ahead log into the file.
    void leaveUntouchedOnClose() const;

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace drova
