// The actions that are built from other actions.
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions/Actions.h"

namespace drova {

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

/// Plays its parts by the clock rather than by progress, so that one of them may last for ever.
class Timeline : public Action {
public:
    using Action::Action;

    void update(float progress) final {
        // The end is played as infinite time, so that rounding in progress times duration cannot
        // leave the last part unfinished.
        if (progress >= 1) {
            playTo(kForever);
        } else {
            // Zero is kept apart because the duration may be infinite, and zero times infinity is
            // not a number.
            playTo(progress > 0 ? progress * duration() : 0);
        }
    }
};

/// Its steps one after another.
class Sequence final : public Timeline {
public:
    // The base is initialised before the members, so the length is summed while the steps are
    // still in the argument.
    explicit Sequence(std::vector<ActionPtr> steps) : Timeline(lengthOf(steps)), steps_(std::move(steps)) {}

    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        current_ = 0;
        currentStart_ = 0;
        currentBegun_ = false;
    }

    // Time left over by a finished step goes to the next within the same call. With steps of 0.3 s
    // and 0.5 s, playing to 0.4 finishes the first and plays the second to 0.1. An empty sequence
    // is finished at once.
    bool playTo(double seconds) override {
        // A step may cancel the sequence while it plays, so the flag is read again before another
        // step begins.
        for (; current_ < steps_.size() && !cancelled_; ++current_) {
            Action& step = *steps_[current_];
            if (!currentBegun_) {
                currentBegun_ = true;
                step.startWithTarget(target());
            }
            if (!step.playTo(seconds - currentStart_)) {
                return false;
            }
            currentStart_ += step.duration();
            currentBegun_ = false;
        }
        return true;
    }

    void cancel() override {
        cancelled_ = true;
        if (current_ < steps_.size()) {
            steps_[current_]->cancel();
        }
    }

private:
    static float lengthOf(const std::vector<ActionPtr>& steps) {
        double seconds = 0;
        for (const auto& step : steps) {
            seconds += step->duration();
        }
        return static_cast<float>(seconds);
    }

    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
    bool currentBegun_ = false;
    bool cancelled_ = false;
};

/// One action a number of times, or for ever.
class Repeat final : public Timeline {
public:
    static constexpr int kEndless = -1;

    // An endless count is -1 and would give a negative length if multiplied, hence the infinite
    // one. The lap's duration is read before the lap is moved into its member.
    Repeat(ActionPtr lap, int laps)
        : Timeline(laps == kEndless ? kForever : lap->duration() * static_cast<float>(laps)),
          lap_(std::move(lap)),
          laps_(laps) {}

    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        lap_->startWithTarget(node);
        lapsLeft_ = laps_;
        lapStart_ = 0;
    }

    bool playTo(double seconds) override {
        // With three laps of 0.5 s, playing to 1.2 completes two and plays the third to 0.2. An
        // endless count stays at -1, as only positive counts are lowered.
        while (lapsLeft_ != 0 && lap_->playTo(seconds - lapStart_)) {
            if (lapsLeft_ > 0) {
                --lapsLeft_;
            }
            // Leaves before another lap is begun, both after the last one and when the lap's own
            // play has cancelled the repeat.
            if (lapsLeft_ == 0) {
                break;
            }
            beginNextLap(seconds);
            // An endless round of laps that take no time makes one lap a frame.
            if (laps_ == kEndless && lap_->duration() <= 2 * kTimeSlack) {
                break;
            }
        }
        return lapsLeft_ == 0;
    }

    void cancel() override {
        lapsLeft_ = 0;
        lap_->cancel();
    }

private:
    void beginNextLap(double now) {
        lapStart_ += lap_->duration();
        // Rounding must not add up from lap to lap.
        if (std::abs(now - lapStart_) <= kTimeSlack) {
            // Snaps the lap's start to the present when the two differ by no more than the slack,
            // so that the new lap begins at exactly zero.
            lapStart_ = now;
        }
        lap_->startWithTarget(target());
    }

    ActionPtr lap_;
    double lapStart_ = 0;
    int laps_;
    int lapsLeft_ = 0;
};

/// Another action, with its progress bent by a curve.
template <class Curve>
class Ease final : public Action {
public:
    Ease(ActionPtr eased, Curve curve) : Action(eased->duration()), eased_(std::move(eased)), curve_(curve) {}

    void startWithTarget(Node& node) override { eased_->startWithTarget(node); }
    // The end is passed on as exactly 1, whatever the curve yields there, so the eased action
    // reaches its final state.
    void update(float progress) override { eased_->update(progress >= 1 ? 1 : curve_(progress)); }
    void cancel() override { eased_->cancel(); }

private:
    ActionPtr eased_;
    Curve curve_;
};

template <class Curve>
ActionPtr ease(ActionPtr action, Curve curve) {
    return std::make_unique<Ease<Curve>>(std::move(action), curve);
}

} // namespace

ActionPtr easeIn(ActionPtr action, float rate) {
    // With a rate of 2, half the time gives a quarter of the progress.
    return ease(std::move(action), [rate](float progress) { return std::pow(progress, rate); });
}

ActionPtr easeSineOut(ActionPtr action) {
    // The first quarter of a sine wave: half the time already gives about 0.71 of the progress.
    return ease(std::move(action),
                [](float progress) { return std::sin(progress * std::numbers::pi_v<float> / 2); });
}

ActionPtr repeat(ActionPtr action, int times) {
    // A count of zero or less becomes an empty delay, which also keeps a -1 from being taken for
    // the endless count.
    return times > 0 ? std::make_unique<Repeat>(std::move(action), times) : delay(0);
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), Repeat::kEndless);
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

} // namespace drova
