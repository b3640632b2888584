#pragma once

#include "model/BubbleTypes.h"

namespace drova {

/// A share of the rolls from 1 to 100. Of a level's ranges, the first that holds a roll wins it.
class OddsRange {
public:
    OddsRange() = default;
    OddsRange(int start, int end) : start_(start), end_(end) {}

    bool isInRange(int roll) const { return start_ <= roll && roll <= end_; }

    int getStart() const { return start_; }
    void setStart(int start) { start_ = start; }
    int getEnd() const { return end_; }
    void setEnd(int end) { end_ = end; }

private:
    int start_ = 0;
    int end_ = 0;
};

/// The rolls that give a new ball one colour.
class BubbleProbability : public OddsRange {
public:
    using OddsRange::OddsRange;

    static BubbleProbability make(BubbleTypes type, int start, int end) {
        BubbleProbability range(start, end);
        range.setBubbleType(type);
        return range;
    }

    BubbleTypes getBubbleType() const { return bubbleType_; }
    void setBubbleType(BubbleTypes type) { bubbleType_ = type; }

private:
    BubbleTypes bubbleType_ = BUBBLE_TYPE_NONE;
};

/// The rolls that give a new ball one skill.
class SkillProbability : public OddsRange {
public:
    using OddsRange::OddsRange;

    static SkillProbability make(BubbleSkills skill, int start, int end) {
        SkillProbability range(start, end);
        range.setSkill(skill);
        return range;
    }

    BubbleSkills getSkill() const { return skill_; }
    void setSkill(BubbleSkills skill) { skill_ = skill; }

private:
    BubbleSkills skill_ = BUBBLE_SKILL_NONE;
};

} // namespace drova
