/*
 * Checks a level table against the rules of its mode and returns the faults as sentences instead
 * of throwing, so that one run shows them all. levelFaults makes a LevelInspector for a single
 * table; its checks go through require, which adds the level's number. The rules about progress
 * compare a row with the one before and with what earlier rows brought in, so the rows must be
 * walked in table order.
 */
#include "pack/levels/LevelRules.h"

#include <algorithm>

namespace drova::pack {
namespace {

constexpr int kSeasonLength = 100;
constexpr std::size_t kFewestColours = 3;
constexpr std::size_t kMostGoals = 4;
constexpr int kLongestLink = 4;
constexpr int kFirstLinkLevel = 20; // Where the help page explains links.
// Classic stops feeding marbles at the target score, whether or not the goals are met.
constexpr int kLeastClassicTarget = 1'000'000;

template <typename Items, typename Key>
bool areAllDifferent(const Items& items, Key key) {
    // The call inside decltype is not evaluated, so an empty list is fine and counts as all
    // different. The search ends at the first repeat, where insert reports that nothing was added.
    std::set<decltype(key(items.front()))> seen;
    return std::ranges::all_of(items, [&](const auto& item) { return seen.insert(key(item)).second; });
}

// Walks a table from its first row, and collects every fault, each with its level's number.
class LevelInspector {
public:
    LevelInspector(Mode mode, const LevelStock& stock) : mode_(mode), stock_(stock) {}

    std::vector<std::string> inspect(const std::vector<LevelRow>& rows) {
        for (const LevelRow& row : rows) {
            // Set before the checks, because require puts it into each fault.
            level_ = row.level;
            checkBasics(row);
            checkSkills(row);
            checkLimits(row);
            checkGoals(row);
            checkProgression(row);
            // Moves on only after the checks, which compare with the row before. It points into
            // the caller's vector, so that must not change during the walk.
            previous_ = &row;
        }
        return faults_;
    }

private:
    void require(bool holds, const std::string& fault) {
        if (!holds) {
            faults_.push_back("level " + std::to_string(level_) + ": " + fault);
        }
    }

    void checkBasics(const LevelRow& row) {
        require(stock_.pathsOfMap.contains(row.map), "there is no map called \"" + row.map + "\"");
        require(stock_.grounds.contains(row.ground), "there is no ground called \"" + row.ground + "\"");
        require(row.colours.size() >= kFewestColours && areAllDifferent(row.colours, [](int c) { return c; }),
                "a level has three or more colours, each named once");
        require(row.speed >= kFastestSpeed && row.speed <= kSlowestSpeed, "the speed must be 25 to 70");
        require(row.target > 0, "a level needs a target score");
        // Reads as "if the mode is Classic, then the target is high enough". The other rules that
        // depend on the mode have the same form.
        require(mode_ != Mode::Classic || row.target >= kLeastClassicTarget,
                "a target under 1000000 could stop the feed before the goals are met");
        require(mode_ == Mode::Classic || row.normalTime > 0, "the time bonus needs a normal time");
    }

    void checkSkills(const LevelRow& row) {
        int total = 0;
        for (const SkillOdds& odds : row.skills) {
            require(odds.skill != Skill::Arrow || mode_ == Mode::Puzzle, "only Puzzle has the arrow skill");
            // The total grows skill by skill: odds of 60 and 50 pass at 60 and fail at 110, and
            // any skill after that fails as well.
            total += odds.percent;
            require(odds.percent > 0 && total <= 100, "skill odds must be above 0 and add up to at most 100");
        }
    }

    void checkLimits(const LevelRow& row) {
        // A limit of 0 means that the level does not have it.
        const int limits = (row.maxTime > 0 ? 1 : 0) + (row.maxShots > 0 ? 1 : 0);
        require(mode_ != Mode::Classic || limits == 1,
                "a Classic level has exactly one limit, time or shots");
        require(mode_ != Mode::Puzzle || limits <= 1, "a Puzzle level has at most one limit");
        require(mode_ != Mode::Arcade || limits == 0, "Arcade has no limits");
    }

    void checkGoals(const LevelRow& row) {
        if (mode_ != Mode::Classic) {
            return require(row.goals.empty(), "only Classic has goals");
        }
        require(!row.goals.empty() && row.goals.size() <= kMostGoals,
                "a Classic level has one to four goals");
        // The kind is part of the key, so links of length 2 and the colour numbered 2 can stand
        // together. Combo goals are parsed with type 0, so two of them clash.
        require(areAllDifferent(row.goals, [](const Goal& goal) { return std::pair(goal.kind, goal.type); }),
                "a goal is set twice");
        for (const Goal& goal : row.goals) {
            require(goal.amount > 0, "a goal asks for nothing");
            if (goal.kind == Goal::Kind::Colour) {
                require(std::ranges::count(row.colours, goal.type) > 0,
                        "a goal asks for a colour that the level lacks");
            } else if (goal.kind == Goal::Kind::Link) {
                require(goal.type >= kShortestLink && goal.type <= kLongestLink, "links are 2 to 4 long");
                require(row.level >= kFirstLinkLevel, "link goals begin at level 20");
            }
        }
    }

    void checkProgression(const LevelRow& row) {
        // The set grows by the number of things that are new in this row. A level that brings both
        // a new colour and a new skill adds 2 and is refused.
        const std::size_t knownBefore = known_.size();
        learnFrom(row);
        // With no row before, the previous number counts as 0, so the table has to begin with
        // level 1.
        require(row.level == (previous_ ? previous_->level : 0) + 1, "levels are numbered in order from 1");
        if (!previous_) {
            // The first level may bring in several things at once; they are already noted as
            // known.
            return;
        }
        require(row.map != previous_->map, "it has the same map as the level before");
        require(known_.size() <= knownBefore + 1,
                "colours, skills, second paths and limits must arrive one at a time");
        // Applies to levels 101, 201 and so on, which are compared with the last level of the
        // season before. A larger speed number is a slower level.
        require(row.level % kSeasonLength != 1 || row.colours.size() < previous_->colours.size() ||
                    (row.colours.size() == previous_->colours.size() && row.speed > previous_->speed),
                "a season must start with fewer colours, or slower, than the last one ended");
    }

    // Notes everything that a player has met by the end of this level.
    void learnFrom(const LevelRow& row) {
        for (const int colour : row.colours) {
            known_.emplace("colour", colour);
        }
        for (const SkillOdds& odds : row.skills) {
            known_.emplace("skill", static_cast<int>(odds.skill));
        }
        // checkBasics has already reported an unknown map, so it is just passed over here.
        if (const auto map = stock_.pathsOfMap.find(row.map); map != stock_.pathsOfMap.end()) {
            known_.emplace("paths", map->second);
        }
        if (row.maxTime > 0 || row.maxShots > 0) {
            // A row with both limits notes only the time, but checkLimits refuses such a row in
            // every mode.
            known_.emplace(row.maxTime > 0 ? "time" : "shots", 0);
        }
    }

    const Mode mode_;
    // Only a reference, so the stock must outlive the inspector.
    const LevelStock& stock_;
    int level_ = 0;
    const LevelRow* previous_ = nullptr;
    // The word keeps the kinds apart: colour 2 and a skill with the value 2 are two entries.
    std::set<std::pair<std::string, int>> known_;
    std::vector<std::string> faults_;
};

} // namespace

int levelCount(Mode mode) {
    constexpr std::array kCounts{300, 500, 50};
    // Indexed by the mode's value, so the order must be that of the enumerators.
    return kCounts.at(static_cast<std::size_t>(mode));
}

std::vector<std::string> levelFaults(const LevelTable& table, const LevelStock& stock) {
    return LevelInspector(table.mode, stock).inspect(table.rows);
}

} // namespace drova::pack
