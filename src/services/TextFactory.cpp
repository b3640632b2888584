#include "services/TextFactory.h"

#include "engine/Engine.h"

namespace drova {

namespace {

/// A table of texts that is larger is refused unread. The present one holds 1.4 KB.
constexpr std::size_t kMostTextBytes = 256 << 10;

} // namespace

TextFactory& TextFactory::sharedInstance() {
    return Shared<TextFactory>::get();
}

void TextFactory::init() {
    logDebug("[TextFactory] Read file");
    texts_ = files().readDictionary("fonts/text_en.plist", kMostTextBytes);
    logDebug("[TextFactory] %s", get("test"));
}

const char* TextFactory::get(std::string_view key) const {
    const auto entry = texts_.find(key);
    return entry == texts_.end() ? "Undefined" : entry->second.c_str();
}

} // namespace drova
