#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/Odds.h"
#include "model/Scenery.h"
#include "model/TypeNums.h"

namespace drova {

/// One level as its file describes it: the map, the odds of each colour and skill, the goals and the limits.
class Level {
public:
    /// The file it was read from. Empty when that could not be read, which the loader has then reported.
    const std::string& getSource() const { return source_; }
    void setSource(std::string_view source) { source_ = source; }

    /// The number written in the file, whatever number it was loaded by.
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }

    /// Names the path file.
    const std::string& getPathId() const { return pathId_; }
    void setPathId(std::string pathId) { pathId_ = std::move(pathId); }

    /// The target score.
    int getLevelScore() const { return levelScore_; }
    void setLevelScore(int levelScore) { levelScore_ = levelScore; }

    /// Seconds; a quicker game earns a bonus.
    int getNormalTime() const { return normalTime_; }
    void setNormalTime(int normalTime) { normalTime_ = normalTime; }

    /// Milliseconds between two steps of the chain.
    int getSpeed() const { return speed_; }
    void setSpeed(int speed) { speed_ = speed; }

    int getReverse() const { return reverse_; }
    void setReverse(int reverse) { reverse_ = reverse; }

    /// Seconds; below 1 there is no limit.
    int getMaxTime() const { return maxTime_; }
    void setMaxTime(int maxTime) { maxTime_ = maxTime; }

    /// Below 1 there is no limit.
    int getMaxShoots() const { return maxShoots_; }
    void setMaxShoots(int maxShoots) { maxShoots_ = maxShoots; }

    /// 0 when there is none.
    int getCombGoal() const { return combGoal_; }
    void setCombGoal(int combGoal) { combGoal_ = combGoal; }

    /// The pictures of the ground.
    const std::vector<std::string>& getTextures() const { return textures_; }
    void addTextures(std::string name) { textures_.push_back(std::move(name)); }

    const std::vector<std::string>& getShooterTextures() const { return shooterTextures_; }
    void addShooterTextures(std::string name) { shooterTextures_.push_back(std::move(name)); }

    const std::vector<MapNPC>& getMapNPC() const { return mapNPC_; }
    void addMapNPC(MapNPC npc) { mapNPC_.push_back(std::move(npc)); }

    const std::vector<MapWidget>& getMapWidget() const { return mapWidget_; }
    void addMapWidget(MapWidget widget) { mapWidget_.push_back(std::move(widget)); }

    /// The gun's bases. It starts on the first.
    const std::vector<Point>& getShooter() const { return shooter_; }
    void addShooter(Point base) { shooter_.push_back(base); }

    /// Where stars can appear.
    const std::vector<Point>& getStarsPoint() const { return starsPoint_; }
    void addStarsPoint(Point point) { starsPoint_.push_back(point); }

    const std::vector<BubbleProbability>& getBubbleProbability() const { return bubbleProbability_; }
    void addBubbleProbability(BubbleProbability range) { bubbleProbability_.push_back(range); }

    const std::vector<SkillProbability>& getSkillProbability() const { return skillProbability_; }
    void addSkillProbability(SkillProbability range) { skillProbability_.push_back(range); }

    /// Links in one shot, and how many times.
    const std::vector<TypeNums>& getChainGoals() const { return chainGoals_; }
    void addChainGoals(TypeNums goal) { chainGoals_.push_back(goal); }

    /// A colour, and how many balls of it.
    const std::vector<TypeNums>& getBubbleGoals() const { return bubbleGoals_; }
    void addBubbleGoals(TypeNums goal) { bubbleGoals_.push_back(goal); }

private:
    std::string source_;
    int id_ = 0;
    std::string pathId_;
    int levelScore_ = 0;
    int normalTime_ = 0;
    int speed_ = 0;
    int reverse_ = 0;
    int maxTime_ = 0;
    int maxShoots_ = 0;
    int combGoal_ = 0;
    std::vector<std::string> textures_;
    std::vector<std::string> shooterTextures_;
    std::vector<MapNPC> mapNPC_;
    std::vector<MapWidget> mapWidget_;
    std::vector<Point> shooter_;
    std::vector<Point> starsPoint_;
    std::vector<BubbleProbability> bubbleProbability_;
    std::vector<SkillProbability> skillProbability_;
    std::vector<TypeNums> chainGoals_;
    std::vector<TypeNums> bubbleGoals_;
};

} // namespace drova
