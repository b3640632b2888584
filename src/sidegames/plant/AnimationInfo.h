#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Geometry.h"

namespace drova::plant {

/// The measures of named animations. Asking for a name that has not been set enters it, with zeroes.
class AnimationInfo {
public:
    void setAnim(const std::string& name, std::uint64_t frameCount, Size frameSize, float delay) {
        animations_[name] = {frameCount, frameSize, delay};
    }

    std::uint64_t getAnimFrameCount(const std::string& name) { return animations_[name].frameCount; }
    Size& getAnimFrameSize(const std::string& name) { return animations_[name].frameSize; }
    /// Seconds for each frame.
    float getAnimDelay(const std::string& name) { return animations_[name].delay; }

private:
    struct Measures {
        std::uint64_t frameCount = 0;
        Size frameSize;
        float delay = 0;
    };

    std::map<std::string, Measures> animations_;
};

} // namespace drova::plant
