#pragma once

#include <gmock/gmock.h>

#include "puzzle/PuzzleScene.h"
#include "services/AchivementManager.h"
#include "support/FieldTest.h"

namespace drova {

/// A Puzzle level of one path, whose star points lie below the gun, where no chain is in the way.
class PuzzleTest : public PuzzleField {
protected:
    static constexpr int kTarget = 10'000;

    PuzzleTest() {
        pathWidths = {3000};
        level["level_score"] = kTarget;
        for (Json::Value& point : level["star"]) {
            point["y"] = 330;
        }
    }

    PuzzleGameLayer& puzzle() const { return dynamic_cast<PuzzleGameLayer&>(field()); }
    std::string hudScore() const { return puzzle().bridge().getLbScore()->getString(); }

    /// The pick-up of that number, wherever it is; null before it has appeared.
    Node* star(int number) const {
        for (const auto& child : field().getChildren()) {
            if (child->getTag() == number && imageOf(*child).find("star") != std::string::npos) {
                return child.get();
            }
        }
        return nullptr;
    }

    void shootStar(int number) {
        tap(star(number)->getPosition());
        run(0.5);
    }

    /// Until the cleared panel is up and the result saved.
    void waitForResult() {
        ASSERT_TRUE(runUntil([this] { return isShowing(byImage("level_cleared.png")); }));
        run(0.6);
    }

    static AchivementManager& records() { return AchivementManager::sharedAchivementManager(); }
    static int bestScore(int id = kLevel) {
        return static_cast<int>(records().getScore(GAME_MODE_PUZZLE, id));
    }
};

} // namespace drova
