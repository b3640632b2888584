/*
 * Maps a count of cleared balls to a word of praise, and a number of stars to its picture, each by
 * the name of a frame.
 */
#include "model/SpriteFactory.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace drova {

namespace {

constexpr int kFewestPraised = 5;
constexpr int kMostStars = 3;

struct Praise {
    int fewest;
    int most;
    const char* frame;
};

constexpr Praise kPraise[] = {
    {6, 7, "cool.png"},        {8, 9, "good.png"},        {10, 11, "great.png"},
    {12, 13, "excellent.png"}, {14, 15, "wonderful.png"}, {16, 19, "awesome.png"},
};

const char* wordFor(int balls) {
    for (const Praise& praise : kPraise) {
        if (balls >= praise.fewest && balls <= praise.most) {
            return praise.frame;
        }
    }
    // Counts that no row covers end up here: 20 or more, and also 5 or fewer.
    return "amazing.png";
}

} // namespace

std::shared_ptr<Sprite> SpriteFactory::productPraiseWord(int ballsCleared) {
    return ballsCleared < kFewestPraised ? nullptr : Sprite::fromFrame(wordFor(ballsCleared));
}

std::shared_ptr<Sprite> SpriteFactory::LaserPraiseWord(int ballsCleared) {
    return Sprite::fromFrame(wordFor(ballsCleared));
}

std::shared_ptr<Sprite> SpriteFactory::productLevelStar(int stars) {
    // With the clamp, 5 stars show star_003.png and -1 shows star_000.png.
    return Sprite::fromFrame(formatText("star_%03d.png", std::clamp(stars, 0, kMostStars)));
}

} // namespace drova
