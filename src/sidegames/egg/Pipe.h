#pragma once

#include "engine/scene/Node.h"

namespace drova::egg {

/// Makes gates of two pipes, five eggs apart, just off the right edge. The runner keeps one and sets no gate.
class Pipe {
public:
    void SpawnPipe(Node& layer) const;
};

} // namespace drova::egg
