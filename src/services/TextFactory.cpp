#include "services/TextFactory.h"

#include "engine/Engine.h"

namespace drova {

TextFactory& TextFactory::sharedInstance() {
    return Shared<TextFactory>::get();
}

void TextFactory::init() {
    logDebug("[TextFactory] Read file");
    texts_ = files().readDictionary("fonts/text_en.plist");
    logDebug("[TextFactory] %s", get("test"));
}

const char* TextFactory::get(std::string_view key) const {
    const auto entry = texts_.find(key);
    return entry == texts_.end() ? "Undefined" : entry->second.c_str();
}

} // namespace drova
