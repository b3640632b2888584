#include "model/Bezier.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drova {

namespace {

/// Newton's method needs three or four; halving alone would reach the tolerance within this many.
constexpr int kMaxIterations = 40;
constexpr double kTolerance = 1e-10;

/// The length divides by these terms, and a straight curve would make them 0.
double notZero(float term) {
    constexpr double kNearlyZero = 0.0001;
    return term == 0 ? kNearlyZero : term;
}

double logOrZero(double x) {
    return x > 0 ? std::log(x) : 0;
}

} // namespace

int Bezier::init(Point start, Point control, Point end, double spacing) {
    p0_ = start;
    p1_ = control;
    p2_ = end;

    const double ax = notZero(p0_.x - 2 * p1_.x + p2_.x);
    const double ay = notZero(p0_.y - 2 * p1_.y + p2_.y);
    const double bx = notZero(2 * p1_.x - 2 * p0_.x);
    const double by = notZero(2 * p1_.y - 2 * p0_.y);
    a_ = 4 * (ax * ax + ay * ay);
    b_ = 4 * (ax * bx + ay * by);
    c_ = bx * bx + by * by;

    rootA_ = std::sqrt(a_);
    rootC_ = std::sqrt(c_);
    startLog_ = logOrZero(b_ + 2 * rootA_ * rootC_);
    divisor_ = 8 * std::pow(a_, 1.5);
    totalLength_ = L(1);

    const bool roundsUp = std::fmod(totalLength_, spacing) > spacing / 2;
    const double steps = std::floor(totalLength_ / spacing) + (roundsUp ? 1 : 0);
    step_ = steps > 0 ? static_cast<int>(std::min<double>(steps, std::numeric_limits<int>::max())) : 0;
    return step_;
}

Point Bezier::getAnchorPoint(double k) const {
    const double t = k < step_ ? parameterAt(std::max(k, 0.0) / step_) : 1;
    const double w0 = (1 - t) * (1 - t);
    const double w1 = 2 * t * (1 - t);
    const double w2 = t * t;
    return at(w0 * p0_.x + w1 * p1_.x + w2 * p2_.x, w0 * p0_.y + w1 * p1_.y + w2 * p2_.y);
}

double Bezier::L(double t) const {
    return lengthTo(t, speedAt(t));
}

double Bezier::speedAt(double t) const {
    return std::sqrt(std::max(0.0, a_ * t * t + b_ * t + c_));
}

double Bezier::lengthTo(double t, double speed) const {
    const double endLog = logOrZero(b_ + 2 * a_ * t + 2 * rootA_ * speed);
    const double logPart = startLog_ != 0 && endLog != 0 ? (startLog_ - endLog) * (b_ * b_ - 4 * a_ * c_) : 0;
    return (2 * rootA_ * (2 * a_ * t * speed + b_ * (speed - rootC_)) + logPart) / divisor_;
}

// Newton's method, fenced in: where a curve halts or doubles back its speed is 0 and a step would fly off,
// so a step that leaves the stretch known to hold the answer halves that stretch instead.
double Bezier::parameterAt(double share) const {
    const double target = totalLength_ * share;
    double low = 0;
    double high = 1;
    double t = share;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        const double speed = speedAt(t);
        const double excess = lengthTo(t, speed) - target;
        (excess < 0 ? low : high) = t;
        const double step = t - excess / speed;
        const double next = step >= low && step <= high ? step : (low + high) / 2;
        if (std::abs(next - t) < kTolerance) {
            return next;
        }
        t = next;
    }
    return t;
}

} // namespace drova
