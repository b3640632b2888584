#pragma once

#include <string_view>
#include <vector>

#include "services/ArcadeRecord.h"

namespace drova {

/// The twenty best Arcade runs, best first.
class ArcadeAchivementManager {
public:
    static constexpr int kPlaces = 20;

    static ArcadeAchivementManager& sharedArcadeAchivementManager();
    static void purgeArcadeAchivementManager();

    /// The entries of a stored list that can be read.
    static std::vector<ArcadeRecord> parseRecords(std::string_view text);

    ArcadeAchivementManager() { init(); }

    /// A copy, which a later save leaves as it was. It may be short, or empty, if the stored list was
    /// damaged.
    std::vector<ArcadeRecord> getRecords() const { return records_; }

    /// A run goes above the first that it beats or equals; one that is below them all is not listed.
    void save(const ArcadeRecord& run);

private:
    void init();
    void saveToFile() const;

    std::vector<ArcadeRecord> records_;
};

} // namespace drova
