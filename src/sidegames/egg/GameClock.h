#pragma once

namespace drova::egg {

/// The time of day in the egg games. A minute lasts two frames, so a day lasts 48 seconds.
class GameClock {
public:
    /// Runs one frame. True when it began a new minute.
    bool tick() {
        halfMinute_ = !halfMinute_;
        if (halfMinute_) {
            return false;
        }
        minuteOfDay_ = (minuteOfDay_ + 1) % (24 * 60);
        return true;
    }
    /// A frame in which the game stands still: the minute starts over.
    void hold() { halfMinute_ = false; }

    int hour() const { return minuteOfDay_ / 60; }
    int minute() const { return minuteOfDay_ % 60; }

    bool isDay() const { return hour() >= 7 && hour() <= 19; }
    bool strikes(int fullHour) const { return minuteOfDay_ == fullHour * 60; }
    /// Four times a day the controls change.
    bool strikesChange() const { return strikes(8) || strikes(14) || strikes(17) || strikes(22); }

private:
    int minuteOfDay_ = 0;
    bool halfMinute_ = false;
};

} // namespace drova::egg
