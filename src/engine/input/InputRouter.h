#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Link.h"

namespace drova {

class Node;

/// Hands touches and keys to the nodes of a scene, from the one drawn topmost downwards, and remembers who
/// claimed the finger.
class InputRouter {
public:
    void touchDown(Node& scene, Point location);
    void touchMove(Point location);
    void touchUp(Point location);
    void cancelTouch();

    void keyDown(Node& scene, Key key);
    void keyUp(Node& scene, Key key);

private:
    Touch moveFingerTo(Point location);

    template <class Message>
    void tellClaimants(Message tell);

    std::vector<Link<Node>> claimants_;
    Point finger_;
};

} // namespace drova
