/*
 * Runs one game inside this process and writes each command to a script before carrying it out.
 * The constructor gets the driver's options from openScript(), which also adds a replay line if
 * the trial can be replayed, and then takes the stored progress as a baseline. After that
 * command() and frame() do the work: each writes, acts, then looks through the driver's events.
 * Progress is compared at new screens and at intervals, and a loss throws a Fault.
 */
#include "stress/Launch.h"

#include "drive/Commands.h"
#include "engine/Engine.h"
#include "frontend/MenuScene.h"
#include "stress/Child.h"
#include "stress/Progress.h"

namespace drova::stress {

namespace fs = std::filesystem;

namespace {

constexpr int kFramesBetweenProgressChecks = 120;
constexpr int kClockSpread = 100'000'000;

/// With every digit, so that the script gives back the very same number.
std::string touchLine(const char* verb, Point location) {
    return formatText("%s %.9g %.9g", verb, location.x, location.y);
}

} // namespace

// openScript() runs while driver_ is being initialised and uses tally_ and script_, so both must
// stay declared before driver_ in the class.
Launch::Launch(Trial& trial, const Options& options)
    : tally_(trial.playTally), expectsErrors_(options.expectsErrors), driver_(openScript(trial, options)) {
    // The bot reaches the driver without passing through touch(), so its taps are only counted and
    // written down here, not carried out again.
    driver_.onTap = [this](Point location) {
        ++tally_["taps by the bot"];
        write(touchLine("tap", location));
    };
    // No onProgress can be set yet, so a callback hears only of what changes after this first
    // reading.
    progress();
}

DriverOptions Launch::openScript(Trial& trial, const Options& options) {
    const DriverOptions driver{
        .data = trial.data(),
        .assets = options.shortLevels ? trial.shortLevels : "",
        .clock = DriverOptions::kDefaultClock + trial.dice.from(0, kClockSpread),
        .draw = options.draw,
        .journal = {.record = true, .quiet = options.expectsErrors},
    };
    const std::string number = std::to_string(++tally_["launches"]);
    const fs::path script = trial.folder / ((options.name.empty() ? number : options.name) + ".drive");
    script_.open(script);
    if (!trial.isReplayable) {
        return driver;
    }

    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("drova-drive");
    const bool isFirst = !fs::exists(trial.replayFile());
    // Lines are appended, so the launches of a trial replay in order on the one data folder that
    // the first line makes. Streaming a path puts quotes round it, while the assets are added as a
    // plain string and need quotes of their own.
    std::ofstream(trial.replayFile(), std::ios::app)
        << (isFirst ? "data=$(mktemp -d)\n" : "") << program << " --data \"$data\" --clock " << driver.clock
        << (driver.draw ? "" : " --no-draw")
        << (options.shortLevels ? " --assets \"" + driver.assets.native() + '"' : "") << " <" << script
        << '\n';
    return driver;
}

void Launch::command(const std::string& line) {
    write(line);
    const Json::Value reply = runCommand(driver_, line);
    require(reply["ok"].asBool(), line + ": " + reply["error"].asString());
    checkEvents();
}

void Launch::touch(const char* verb, Point location) {
    ++tally_["touch events"];
    command(touchLine((std::string("touch ") + verb).c_str(), location));
}

void Launch::press(const char* key) {
    ++tally_["keys"];
    command(formatText("key down %s", key));
    command(formatText("key up %s", key));
}

void Launch::frame(double seconds) {
    write(seconds == Driver::kFrameSeconds ? "step 1" : formatText("step 1 %.17g", seconds));
    const std::int64_t before = driver_.frame();
    driver_.step(1, seconds);
    checkEvents();
    if (driver_.frame() == before) {
        return; // It is in the background, or has ended.
    }
    ++frames_;
    ++tally_[isDrawing() ? "frames, drawn" : "frames, undrawn"];

    Layer* screen = driver_.screen();
    const bool isNewScreen = screen && screen != screen_.get();
    if (isNewScreen) {
        screen_ = *screen;
        ++tally_["visits to " + driver_.screenName()];
    }
    if (isNewScreen || frames_ % kFramesBetweenProgressChecks == 0) {
        progress();
    }
    if (GameScreen* game = gameScreen()) {
        fieldWatch_.look(*game, seconds);
    }
}

void Launch::awaitMenu() {
    constexpr int kMostFrames = 100;
    constexpr double kFrameSeconds = 0.5;
    // At half a second a frame, 100 frames allow 50 seconds of game time before this gives up.
    for (int left = kMostFrames; !isAtMenu(); --left) {
        require(left > 0, "The launch got no further than " + driver_.screenName());
        frame(kFrameSeconds);
    }
}

bool Launch::isAtMenu() const {
    return dynamic_cast<MenuScene*>(driver_.screen()) && !director().isFading();
}

const Figures& Launch::progress() {
    Figures now = storedProgress();
    // The check comes before the new figures replace the old, so progress_ never takes in a loss.
    requireNothingLost(progress_, now);
    if (now != progress_) {
        progress_ = std::move(now);
        if (onProgress) {
            onProgress(progress_);
        }
    }
    return progress_;
}

void Launch::checkEvents() {
    const Events events = driver_.takeEvents();
    if (!events.missing.empty()) {
        throw Fault("Missing: " + events.missing.front());
    }
    if (!events.errors.empty() && !expectsErrors_) {
        throw Fault("An error line: " + events.errors.front());
    }
    // Lines get this far only when errors are expected, but a missing thing is a Fault even then.
    errors_.insert(errors_.end(), events.errors.begin(), events.errors.end());
}

} // namespace drova::stress
