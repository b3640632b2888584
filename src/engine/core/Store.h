#pragma once

#include <string>
#include <string_view>

namespace drova {

/// The settings that outlast a run. A key that is unset, or holds another type, reads as the fallback.
class Store {
public:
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
    void flush();
};

} // namespace drova
