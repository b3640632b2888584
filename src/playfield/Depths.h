#pragma once

// What lies over what on the play field.
namespace drova::depth {

constexpr int kGround = 1;
constexpr int kTrackLines = 2;
constexpr int kHud = 5;
constexpr int kStarSlot = 6;
constexpr int kExitHole = 14;
constexpr int kWidget = 17;
constexpr int kGun = 17;
constexpr int kBallBatch = 18;
constexpr int kStar = 19;
constexpr int kEntrance = 25;
constexpr int kEffect = 25;
constexpr int kBonusLabel = 27;
constexpr int kPraise = 30;

// Within the ball batch.
constexpr int kRecolouredBall = 18;
constexpr int kCoveredBall = 19;
constexpr int kScenery = 20;
constexpr int kBall = 21;
constexpr int kBurst = 25;
constexpr int kSpecialBall = 30;

} // namespace drova::depth
