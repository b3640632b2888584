#pragma once

#include "engine/scene/Node.h"

namespace drova {

/// Places a node on the screen or against another node, as the screens do when they build their panels.
///
/// Nodes are taken as anchored at their centre and as large as their content, whatever their scale or turn.
class LayoutUtils {
public:
    // Inside the screen. A gap is measured from the edge, a shift along it, an inset from the corner.
    static void toCentre(Node& node, int dx, int dy);
    static void toCentreTop(Node& node, int gap, int shift);
    static void toCentreRight(Node& node, int gap, int shift);
    static void toCentreBottom(Node& node, int gap, int shift);
    static void toCentreLeft(Node& node, int gap, int shift);
    static void toLeftTop(Node& node, int insetX, int insetY);
    static void toRightTop(Node& node, int insetX, int insetY);
    static void toRightBottom(Node& node, int insetX, int insetY);
    static void toLeftBottom(Node& node, int insetX, int insetY);

    // With its centre on an edge or a corner of the reference.
    static void onCentreTop(const Node& reference, Node& node, int dx, int dy);
    static void onCentreRight(const Node& reference, Node& node, int dx, int dy);
    static void onCentreBottom(const Node& reference, Node& node, int dx, int dy);
    static void onCentreLeft(const Node& reference, Node& node, int dx, int dy);
    static void onLeftTop(const Node& reference, Node& node, int dx, int dy);
    static void onRightTop(const Node& reference, Node& node, int dx, int dy);
    static void onRightBottom(const Node& reference, Node& node, int dx, int dy);
    static void onLeftBottom(const Node& reference, Node& node, int dx, int dy);

    // Inside the reference.
    static void inCentre(const Node& reference, Node& node, int dx, int dy);
    static void inCentreTop(const Node& reference, Node& node, int gap, int shift);
    static void inCentreRight(const Node& reference, Node& node, int gap, int shift);
    static void inCentreBottom(const Node& reference, Node& node, int gap, int shift);
    static void inCentreLeft(const Node& reference, Node& node, int gap, int shift);
    static void inLeftTop(const Node& reference, Node& node, int insetX, int insetY);
    static void inRightTop(const Node& reference, Node& node, int insetX, int insetY);
    static void inRightBottom(const Node& reference, Node& node, int insetX, int insetY);
    static void inLeftBottom(const Node& reference, Node& node, int insetX, int insetY);

    // Beside the reference.
    static void outCentreTop(const Node& reference, Node& node, int gap, int shift);
    static void outCentreRight(const Node& reference, Node& node, int gap, int shift);
    static void outCentreBottom(const Node& reference, Node& node, int gap, int shift);
    static void outCentreLeft(const Node& reference, Node& node, int gap, int shift);
};

} // namespace drova
