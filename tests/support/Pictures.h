#pragma once

#include <gmock/gmock.h>

#include <map>
#include <ostream>

#include "engine/draw/ImageFile.h"
#include "support/EngineTest.h"

// Small pictures and sheets for the engine's tests, and the means to check what was drawn.
namespace drova {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << formatText("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

MATCHER_P(Looks, color, "") {
    constexpr int kRounding = 3;
    return std::abs(arg.r - color.r) <= kRounding && std::abs(arg.g - color.g) <= kRounding &&
           std::abs(arg.b - color.b) <= kRounding;
}

MATCHER_P(IsAt, point, "") {
    return distance(arg, point) < 0.01f;
}

/// The pixel of a screenshot whose lower left corner is that design point.
inline Color seen(const Image& shot, int x, int y) {
    return shot.at(x, shot.height - 1 - y);
}

/// Writes a picture of square blocks of plain colour, given row by row from the top.
inline void writeBlocks(const std::filesystem::path& file, int side,
                        const std::vector<std::vector<Color>>& rows) {
    Image image{side * static_cast<int>(rows[0].size()), side * static_cast<int>(rows.size())};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.pixels.push_back(rows[y / side][x / side]);
        }
    }
    ASSERT_TRUE(writePng(image, file));
}

inline std::string propertyList(const std::string& entries) {
    return "<plist><dict>" + entries + "</dict></plist>";
}

/// Boxes are written as "{{x,y},{width,height}}".
inline std::string frameList(const std::string& picture, const std::map<std::string, std::string>& boxes) {
    std::string frames;
    for (const auto& [name, box] : boxes) {
        frames += "<key>" + name + "</key><dict><key>frame</key><string>" + box + "</string></dict>";
    }
    return propertyList("<key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict>" +
                        "<key>textureFileName</key><string>" + picture + "</string></dict>");
}

/// An engine with one sheet of 40-point squares: "red", "green", "blue" and "white", and "all" for the four.
template <Drawing drawing>
class SheetTest : public EngineTest {
protected:
    SheetTest() : EngineTest(drawing) {
        writeBlocks(assetFolder() / "squares.png", 40, {{kRed, kGreen}, {kBlue, kWhite}});
        writeAsset("squares.plist", frameList("squares.png", {{"red", "{{0,0},{40,40}}"},
                                                              {"green", "{{40,0},{40,40}}"},
                                                              {"blue", "{{0,40},{40,40}}"},
                                                              {"white", "{{40,40},{40,40}}"},
                                                              {"all", "{{0,0},{80,80}}"}}));
        frameCache().addSheet("squares.plist");
    }

    static AnimationPtr redGreenBlue(float delay, bool restore = false) {
        return std::make_shared<Animation>(Animation{
            {frameCache().get("red"), frameCache().get("green"), frameCache().get("blue")}, delay, restore});
    }
};

} // namespace drova
