#pragma once

#include <fstream>

#include "drive/Driver.h"
#include "stress/FieldWatch.h"
#include "stress/Trials.h"

namespace drova::stress {

/// One launch of the game, under watch. All that is done to it is first written to a drova-drive script,
/// and after each frame a Fault is thrown if a rule that must always hold has been broken.
class Launch {
public:
    struct Options {
        bool draw = false;
        bool shortLevels = true;
        bool expectsErrors = false; ///< Error lines are then kept, and are no fault.
        std::string name;           ///< Of the script. By default the launches of a trial are numbered.
    };

    Launch(Trial& trial, const Options& options);

    /// Any line of a script but "step".
    void command(const std::string& line);
    void touch(const char* verb, Point location);
    void press(const char* key);
    void frame(double seconds = Driver::kFrameSeconds);

    /// Runs frames until the menu takes input, which a launch comes to by itself.
    void awaitMenu();

    /// Checks the stored progress now, and gives it.
    const Figures& progress();

    Driver& driver() { return driver_; }
    Figures& tally() { return tally_; }
    const Events::Lines& errors() const { return errors_; }
    std::int64_t frames() const { return frames_; }

    /// Null on any other screen.
    GameScreen* gameScreen() const { return dynamic_cast<GameScreen*>(driver_.screen()); }
    bool isAtMenu() const;

    /// Called whenever the stored progress is found to have risen.
    std::function<void(const Figures&)> onProgress;

private:
    DriverOptions openScript(Trial& trial, const Options& options);
    void write(const std::string& line) { script_ << line << std::endl; }
    void checkEvents();

    Figures& tally_;
    bool expectsErrors_;
    std::ofstream script_;
    Driver driver_;
    FieldWatch fieldWatch_{tally_};
    Link<Layer> screen_;
    Figures progress_;
    Events::Lines errors_;
    std::int64_t frames_ = 0;
};

} // namespace drova::stress
