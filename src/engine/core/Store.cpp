/*
 * Keeps settings in two maps: saved_ mirrors what was loaded from or written to the file, and
 * unsaved_ holds what was set since. Reads look in unsaved_ first, and flush moves its values over
 * once the file has taken them. Open batches are counted, and flush does nothing until the last
 * one ends.
 */
#include "engine/core/Store.h"

namespace drova {

Store::Batch::Batch(Store& store) : store_(store) {
    ++store_.openBatches_;
}

Store::Batch::~Batch() {
    // The count must reach zero before the flush, or the flush would return at once. The release
    // comes last: it ends a hold that no save has ended, as when nothing was set.
    if (--store_.openBatches_ == 0 && store_.file_) {
        store_.flush();
        store_.file_->release();
    }
}

bool Store::Batch::refresh(std::string_view key) const {
    std::optional<Setting> latest = store_.file_ ? store_.file_->hold(std::string(key)) : std::nullopt;
    const Setting* known = store_.find(key);
    // A value set here but not yet saved wins over the file's. The hold on the file stays even
    // when this returns false.
    if (!latest || store_.unsaved_.contains(key) || (known && *known == *latest)) {
        return false;
    }
    store_.saved_.insert_or_assign(std::string(key), std::move(*latest));
    return true;
}

Store::Store(const std::optional<std::filesystem::path>& file) {
    if (file) {
        saved_ = file_.emplace(*file).load();
    }
}

// A pointer into unsaved_ dies with the next successful flush, which clears that map.
const Setting* Store::find(std::string_view key) const {
    for (const Settings* settings : {&unsaved_, &saved_}) {
        if (const auto found = settings->find(key); found != settings->end()) {
            return &found->second;
        }
    }
    return nullptr;
}

template <class T>
const T* Store::findAs(std::string_view key) const {
    // get_if gives null both for a null pointer and for another type, so an unset key and a
    // mismatched one look alike to the getters.
    return std::get_if<T>(find(key));
}

int Store::getInteger(std::string_view key, int fallback) const {
    const int* value = findAs<int>(key);
    return value ? *value : fallback;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const bool* value = findAs<bool>(key);
    return value ? *value : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Store::getDouble(std::string_view key, double fallback) const {
    // A whole number reads as a double too, so a stored 3 gives 3.0. The reverse does not hold:
    // getInteger on a stored 3.0 gives the fallback.
    if (const int* whole = findAs<int>(key)) {
        return *whole;
    }
    const double* value = findAs<double>(key);
    return value ? *value : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = findAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::set(std::string_view key, Setting value) {
    unsaved_.insert_or_assign(std::string(key), std::move(value));
}

void Store::setInteger(std::string_view key, int value) {
    set(key, value);
}

void Store::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Store::setFloat(std::string_view key, float value) {
    set(key, double{value});
}

void Store::setDouble(std::string_view key, double value) {
    set(key, value);
}

void Store::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Store::flush() {
    if (unsaved_.empty() || !file_ || openBatches_ > 0) {
        return;
    }
    // The known settings go along so that a store begun anew can be filled with them. On failure
    // unsaved_ stays as it is for the next try.
    if (!file_->save(unsaved_, saved_)) {
        return;
    }
    for (auto& [key, value] : unsaved_) {
        saved_.insert_or_assign(key, std::move(value));
    }
    unsaved_.clear();
}

} // namespace drova
