#pragma once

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

    /// Writes the changes in one transaction, or says why not. `known` refills a file that proves damaged.
    std::optional<std::string> save(const Settings& changes, const Settings& known);

    /// Reads one setting, if it can, and keeps other games from saving until the next save or release.
    std::optional<Setting> hold(const std::string& key);
    void release();

private:
    void beginWriting();
    void open();
    void readInto(Settings& settings);
    void upgradeRows();
    void goOnFromCopyIfGone(Settings& settings);
    void keepCopy() const;
    /// True when the copy was read whole, and held settings.
    bool readCopy(Settings& settings) const;
    void write(const Settings& changes, const Settings& known);
    void closeUntouched();
    void noteDamage(const std::string& damage);
    void moveAside(bool goesOnFromCopy);

    std::filesystem::path path_;
    std::filesystem::path copy_;
    std::unique_ptr<Database> database_;
    std::optional<std::string> damage_; ///< Set for as long as a damaged file stands at the path.
    bool needsRefill_ = false;
    bool rowsToUpgrade_ = true; ///< Until a commit has given every row the checksum of all of it.
};

} // namespace drova
