#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "pack/Recipe.h"

namespace drova::pack {
namespace {

struct Spot {
    int x, y;
};
using Piece = std::vector<Spot>;

// The HUD's stars, painted at the size at which they are packed and shown.
class HudStars : public testing::Test {
protected:
    Bitmap frame(const std::string& list, const std::string& name) const {
        return Recipe(studio, studio.content() / list).find(name).prepare(studio).paint().bitmap();
    }

    Studio studio{DROVA_CONTENT};
};

struct Tone {
    double lightness = 0, saturation = 0;
};

// Averaged over the picture, each pixel counted by how much it covers.
Tone toneOf(const Bitmap& bitmap) {
    Tone sum;
    double area = 0;
    for (const Bitmap::Pixel pixel : bitmap.pixels) {
        const Colour colour{pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0};
        sum.lightness += grey(colour).r * pixel.a;
        sum.saturation +=
            (std::max({colour.r, colour.g, colour.b}) - std::min({colour.r, colour.g, colour.b})) * pixel.a;
        area += pixel.a;
    }
    return {sum.lightness / area, sum.saturation / area};
}

// The parts of the picture that are drawn (more than an eighth covered) and hold together side by side.
std::vector<Piece> piecesOf(const Bitmap& bitmap) {
    const auto isDrawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && bitmap.at(x, y).a > 32;
    };
    std::vector<bool> taken(bitmap.pixels.size());
    std::vector<Piece> pieces;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (!isDrawn(x, y) || taken[y * bitmap.width + x]) {
                continue;
            }
            Piece piece{{x, y}};
            taken[y * bitmap.width + x] = true;
            for (std::size_t next = 0; next < piece.size(); ++next) {
                for (const auto [dx, dy] : {Spot{1, 0}, Spot{-1, 0}, Spot{0, 1}, Spot{0, -1}}) {
                    const Spot spot{piece[next].x + dx, piece[next].y + dy};
                    if (isDrawn(spot.x, spot.y) && !taken[spot.y * bitmap.width + spot.x]) {
                        taken[spot.y * bitmap.width + spot.x] = true;
                        piece.push_back(spot);
                    }
                }
            }
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

double gapBetween(const Piece& one, const Piece& other) {
    double gap = INFINITY;
    for (const Spot a : one) {
        for (const Spot b : other) {
            gap = std::min(gap, std::hypot(a.x - b.x, a.y - b.y));
        }
    }
    return gap;
}

// A pick-up that was not shot in time lands in its slot beside the won ones. A light, shiny star there was
// taken for a silver one that had been won.
TEST_F(HudStars, ALostStarIsDarkDullAndPlainlyInTwo) {
    const Tone won = toneOf(frame("play/bubbles.sheet", "star_001.png"));
    const Bitmap lostStar = frame("sheets/game_common.sheet", "star_broken.png");
    const Tone lost = toneOf(lostStar);
    EXPECT_LT(lost.lightness, won.lightness / 2);
    EXPECT_LT(lost.saturation, won.saturation / 2);

    const std::vector<Piece> pieces = piecesOf(lostStar);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_GT(std::min(pieces[0].size(), pieces[1].size()), (pieces[0].size() + pieces[1].size()) / 3)
        << "halves, not a star with a chip off";
    EXPECT_GE(gapBetween(pieces[0], pieces[1]), 3) << "a crack that is seen at play size";
}

} // namespace
} // namespace drova::pack
