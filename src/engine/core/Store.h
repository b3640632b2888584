#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/StoreFile.h"

namespace drova {

/// The settings that outlast a run. A key that is unset, or holds another type, reads as the fallback.
class Store {
public:
    /// While it lives, flushes wait. Settings that only make sense together are then written as one step.
    class Batch {
    public:
        explicit Batch(Store& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        /// For a setting that builds on its old value: takes in what another game on the folder has saved
        /// under the key, and holds that game off until the batch ends. True when the value is a new one.
        bool refresh(std::string_view key) const;

    private:
        Store& store_;
    };

    /// Reads the whole file; from then on reads come from memory. With no file, nothing outlasts the run.
    explicit Store(const std::optional<std::filesystem::path>& file);

    /// Null when the key is unset.
    const Setting* find(std::string_view key) const;
    void set(std::string_view key, Setting value);

    int getInteger(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInteger(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);

    /// Writes all that was set since the last flush, as one step that a crash cannot split.
    /// When the disk refuses, that is said once and the next flush tries again.
    void flush();

private:
    template <class T>
    const T* findAs(std::string_view key) const;

    std::optional<StoreFile> file_;
    Settings saved_;
    Settings unsaved_;
    int openBatches_ = 0;
};

} // namespace drova
