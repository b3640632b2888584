#pragma once

#include <vector>

#include "pack/levels/Point.h"
#include "pack/levels/SourceLine.h"

namespace drova::pack {

// Turns the strokes of one path into its control points. A path is laid like a belt: it runs straight
// from each stroke to the next and wraps round the wheels on its way, so it has no kinks to smooth out.
//
//   from X Y, to X Y                   its two ends
//   corner X Y R                       a corner, rounded with radius R
//   cw X Y R, ccw X Y R                a wheel, passed clockwise or counter-clockwise
//   spiral X Y RX RY DEG RX RY DEG     round (X, Y), from the first radii and angle to the second
//
// The control points are whole numbers, evenly spaced along the belt.
Line traceShape(const std::vector<SourceLine>& strokes);

} // namespace drova::pack
