#pragma once

#include "engine/core/Geometry.h"

namespace drova {

/// Cuts a quadratic curve into steps of equal length, so that balls roll through a bend at an even speed.
///
/// The packer compiles this too: it must not call into the engine.
class Bezier {
public:
    /// Takes a new curve, and returns the number of steps that comes nearest to the spacing.
    int init(Point start, Point control, Point end, double spacing);

    /// The point k steps along the curve.
    Point getAnchorPoint(double k) const;

    /// The length of the curve from its start to the parameter t.
    double L(double t) const;

private:
    double speedAt(double t) const;
    double lengthTo(double t, double speed) const;
    double parameterAt(double share) const;

    Point p0_;
    Point p1_;
    Point p2_;

    // The speed at t is sqrt(a t^2 + b t + c).
    double a_ = 0;
    double b_ = 0;
    double c_ = 0;

    // The terms of the length that do not depend on t: it is taken several times for every step.
    double rootA_ = 0;
    double rootC_ = 0;
    double startLog_ = 0;
    double divisor_ = 1;

    double totalLength_ = 0;
    int step_ = 0;
};

} // namespace drova
