#pragma once

#include <string_view>

#include "engine/core/Files.h"

namespace drova {

/// The words that the screens show, by key.
class TextFactory {
public:
    static TextFactory& sharedInstance();

    TextFactory() { init(); }

    /// "Undefined" for a key that the table lacks. The characters belong to the table.
    const char* get(std::string_view key) const;

private:
    void init();

    TextTable texts_;
};

} // namespace drova
