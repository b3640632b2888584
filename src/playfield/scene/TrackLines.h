#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "model/PathBgManager.h"

namespace drova {

/// The groove of each path: a centre line over eleven lines on either side, shaded from dark to lit.
class TrackLines : public Node {
public:
    TrackLines(const PathBgManager& lines, const PathBgParams& colours);

    /// Lines are numbered outwards on each side; 0 is the centre line.
    static const std::string& getBGLineColor(const PathBgParams& colours, bool side, int line);

    /// Nothing for a text of fewer than four numbers.
    static std::optional<Color4F> getColor4FByString(const std::string& text);

private:
    void drawBGBizerPath(const Path* line, const std::string& colourText, float width);
};

} // namespace drova
