#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace drova {

class Database;

using Setting = std::variant<bool, int, double, std::string>;
using Settings = std::map<std::string, Setting, std::less<>>;

/// The settings on disk: one SQLite table with a row for each key.
///
/// Only the keys that were set are written, so two games on one folder keep each other's settings. A damaged
/// file is never written to; it is moved aside, and a new one starts with what could still be read, over
/// which goes a copy kept at the last launch that found the file sound.
class StoreFile {
public:
    explicit StoreFile(std::filesystem::path path);
    ~StoreFile();

    /// All that can be read. The file is not made until there is something to save.
    Settings load();

    /// Writes the changes in one transaction. When it cannot, it says why, once until a save succeeds.
    /// `known` refills a file that proves damaged. A value that the file cannot keep is refused with a word.
    bool save(const Settings& changes, const Settings& known);

    /// Reads one setting, if it can, and keeps other games from saving until the next save or release.
    std::optional<Setting> hold(const std::string& key);
    void release();

    /// Which file a name stood for, so that one that another game has moved is told from the one in its
    /// place.
    struct FileId {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const FileId&) const = default;
    };

    /// How a file is read without a byte of it being written.
    struct Untouched {
        bool readsLog =
            true; ///< Beside something in the way that is not a file, only the database is opened.
        bool checksPages = false;
    };

    /// SQLite would keep a NaN as nothing at all.
    static bool canKeep(const Setting& value) {
        const auto* number = std::get_if<double>(&value);
        return !number || !std::isnan(*number);
    }

private:
    /// What reading the store at a launch met, beside damage.
    struct Reading {
        std::optional<std::string> trouble; ///< Why it could not be read, as the error line says it.
        bool isReadOnly = false;            ///< Something in the way keeps it from being written.
    };

    Reading read(Settings& settings);
    /// Reads without writing a byte. Gives the error line that says why it could not, if it could not.
    std::optional<std::string> readWithoutWriting(Settings& settings, std::optional<FileId> found,
                                                  Untouched how);
    void goOnFromCopy(Settings& settings, const std::optional<std::string>& trouble);
    /// False when the store does not hold all that the game goes on with.
    bool writeBack(const Settings& settings);
    void upgradeRows();
    void foldLog() const;
    /// As read back from the file.
    bool holdsAll(const Settings& settings) const;
    void refreshCopy() const;
    /// When it was read whole, and held settings.
    std::optional<Settings> readCopy() const;

    std::optional<std::string> write(const Settings& changes, const Settings& known);
    void commit(const Settings& changes, const Settings& known);
    void beginWriting();
    void open();
    void closeUntouched();
    void noteDamage(const std::string& damage, std::optional<FileId> file);
    void moveAside(const std::string& goingOn);

    std::filesystem::path path_;
    std::filesystem::path copy_;
    std::unique_ptr<Database> database_;
    std::optional<std::string> damage_; ///< Set for as long as a damaged file stands at the path.
    std::optional<FileId> damagedFile_;
    std::optional<FileId> opened_; ///< The file that the connection has open.
    bool needsRefill_ = false;
    bool rowsToUpgrade_ = true; ///< Until a commit has given every row the checksum of all of it.
    bool isFailureSaid_ = false;
};

} // namespace drova
