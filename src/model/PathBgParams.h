#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace drova {

/// The colours of the lines that make up a track's groove, each written "red,green,blue,alpha" from 0 to 1.
///
/// Side lines are numbered outwards from 1. Those beyond the tenth share its colour.
class PathBgParams {
public:
    static constexpr int kSideColours = 10;

    static PathBgParams create() { return {}; }

    const std::string& getPathM() const { return pathM_; }
    void setPathM(std::string colour) { pathM_ = std::move(colour); }

    const std::string& getPathL(int line) const { return pathL_[slotOf(line)]; }
    void setPathL(int line, std::string colour) { pathL_[slotOf(line)] = std::move(colour); }

    const std::string& getPathR(int line) const { return pathR_[slotOf(line)]; }
    void setPathR(int line, std::string colour) { pathR_[slotOf(line)] = std::move(colour); }

    int getLineWidth() const { return lineWidth_; }
    void setLineWidth(int width) { lineWidth_ = width; }

private:
    static int slotOf(int line) { return std::clamp(line - 1, 0, kSideColours - 1); }

    std::string pathM_;
    std::array<std::string, kSideColours> pathL_;
    std::array<std::string, kSideColours> pathR_;
    int lineWidth_ = 0;
};

} // namespace drova
