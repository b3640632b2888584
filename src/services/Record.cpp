/*
 * Merges a result into the stored best field by field.
 */
#include "services/Record.h"

#include <algorithm>
#include <utility>

namespace drova {

bool Record::update(const Record& result) {
    const Record best{std::max(stars, result.stars), std::max(score, result.score)};
    // The exchange stores the new best and returns the old one for comparison.
    return std::exchange(*this, best) != best;
}

bool Record::updateGoadRecord(const Record& result) {
    const Record best{std::max(stars, result.stars), std::min(score, result.score)};
    return std::exchange(*this, best) != best;
}

} // namespace drova
