/*
 * Carries out a script of text commands on a Driver and answers in JSON. runCommand() wraps a line
 * in a Command, whose run() looks up the first word in a table and calls the method for it. That
 * method reads its arguments, throwing BadCommand if they do not fit, then acts and leaves its
 * findings in reply. runCommand() adds the state of the game afterwards, or turns the exception
 * into a refusal.
 */
#include "drive/Commands.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cctype>
#include <istream>
#include <map>
#include <ostream>

#include "drive/CommandLine.h"
#include "drive/Driver.h"
#include "drive/SceneJson.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"

namespace drova {

namespace {

// Timers fire once for each interval in a step, so a step without a bound would never return.
constexpr double kLongestStep = 86'400;
constexpr double kFarthestTouch = 1'000'000;

// Also checks that the line ends here. As an argument it is evaluated before the call it is passed
// to, so a bad point reaches no touch method.
Point readLastPoint(CommandLine& line) {
    const double x = line.number("X", -kFarthestTouch, kFarthestTouch);
    const double y = line.number("Y", -kFarthestTouch, kFarthestTouch);
    line.expectEnd();
    return at(x, y);
}

Key keyNamed(std::string_view name) {
    static const std::map<std::string_view, Key> kNamed{
        {"back", Key::Back}, {"menu", Key::Menu}, {"space", Key::Space}};
    if (const auto named = kNamed.find(name); named != kNamed.end()) {
        return named->second;
    }
    // Names of other lengths become 0 and fail the range check. The cast keeps tolower() defined
    // for bytes above 127, and "B" gives the same key as "b".
    const int letter = name.size() == 1 ? std::tolower(static_cast<unsigned char>(name[0])) : 0;
    if (letter < 'a' || letter > 'z') {
        throw BadCommand("a key is back, menu, space or a letter");
    }
    return static_cast<Key>(letter);
}

Setting settingFrom(std::string_view json) {
    Json::CharReaderBuilder builder;
    // Without this the reader would accept a value with more text after it, such as 1 2.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    if (!reader->parse(json.data(), json.data() + json.size(), &value, nullptr)) {
        throw BadCommand("the value is not JSON");
    }
    if (value.isBool()) {
        return value.asBool();
    }
    if (value.isString()) {
        return value.asString();
    }
    // Tested before isInt(), which also holds for a real number without a fraction: 1.0 has to
    // stay a double.
    if (value.type() == Json::realValue) {
        return value.asDouble();
    }
    if (value.isInt()) {
        return value.asInt();
    }
    // The game keeps its scores, which have no sign, in the bits of an int.
    if (value.isUInt()) {
        // 4294967295 becomes -1, which has the same 32 bits.
        return static_cast<int>(value.asUInt());
    }
    throw BadCommand("a setting is true, false, a 32-bit integer, a fraction or a text");
}

Json::Value settingJson(std::string_view key) {
    const Setting* setting = store().find(key);
    // A key that the store does not hold gives null.
    return setting ? std::visit([](const auto& value) { return Json::Value(value); }, *setting)
                   : Json::Value();
}

Json::Value listJson(const Events::Lines& lines) {
    Json::Value list = Json::arrayValue;
    for (const std::string& line : lines) {
        list.append(line);
    }
    return list;
}

/// One command under way. Each reads all of its line before it does anything.
struct Command {
    void step() {
        const int frames = line.count("N");
        // "step 3 0.5" runs three frames of half a second each. Without DT a frame lasts a
        // sixtieth of a second.
        const double seconds = line.atEnd() ? Driver::kFrameSeconds : line.number("DT", 0, kLongestStep);
        line.expectEnd();
        driver.step(frames, seconds);
    }

    void touch() {
        const std::string_view phase = line.word("down, move or up");
        if (phase == "down") {
            driver.touchDown(readLastPoint(line));
        } else if (phase == "move") {
            driver.touchMove(readLastPoint(line));
        } else if (phase == "up") {
            driver.touchUp(readLastPoint(line));
        } else {
            throw BadCommand("a touch is down, move or up");
        }
    }

    void tap() { driver.tap(readLastPoint(line)); }

    void key() {
        const std::string_view phase = line.word("down or up");
        if (phase != "down" && phase != "up") {
            throw BadCommand("a key goes down or up");
        }
        const Key named = keyNamed(line.rest("NAME"));
        phase == "down" ? driver.keyDown(named) : driver.keyUp(named);
    }

    void background() {
        line.expectEnd();
        driver.background();
    }

    void foreground() {
        line.expectEnd();
        driver.foreground();
    }

    void open() {
        const std::string name(line.rest("NAME"));
        // Asked before the screen is looked for, so that an ended game is not reported as an
        // unknown screen.
        if (director().hasEnded()) {
            throw BadCommand("the game has ended");
        }
        if (!driver.open(name)) {
            throw BadCommand("there is no screen \"" + name + "\"");
        }
    }

    void set() {
        const std::string_view name = line.word("KEY");
        // settingFrom() throws before set() is entered, so a bad value leaves the store as it was.
        store().set(name, settingFrom(line.rest("JSON")));
        store().flush();
        // Read back from the store and not echoed, so the reply shows the value as converted, such
        // as -1 for 4294967295.
        reply["value"] = settingJson(name);
    }

    void get() {
        const std::string_view name = line.word("KEY");
        line.expectEnd();
        reply["value"] = settingJson(name);
    }

    void tree() {
        line.expectEnd();
        const Node* root = driver.root();
        reply["root"] = root ? sceneJson(*root) : Json::Value();
    }

    void events() {
        line.expectEnd();
        // One call serves all six lists, because a second would give just what happened since the
        // first.
        const Events taken = driver.takeEvents();
        reply["log"] = listJson(taken.log);
        reply["errors"] = listJson(taken.errors);
        reply["printed"] = listJson(taken.printed);
        reply["sounds"] = listJson(taken.sounds);
        reply["host"] = listJson(taken.host);
        reply["missing"] = listJson(taken.missing);
    }

    void shot() {
        const std::string file(line.rest("FILE"));
        if (!driver.shot(file)) {
            // shot() gives false for either cause, so isDrawing() tells them apart.
            throw BadCommand(isDrawing() ? file + " cannot be written" : "nothing is drawn with --no-draw");
        }
        reply["drawCalls"] = driver.renderer().drawCalls();
    }

    void run() {
        // A new command needs a method and an entry here, as a word that is not in the table is
        // refused.
        static const std::map<std::string_view, void (Command::*)()> kCommands{
            {"step", &Command::step},
            {"touch", &Command::touch},
            {"tap", &Command::tap},
            {"key", &Command::key},
            {"background", &Command::background},
            {"foreground", &Command::foreground},
            {"open", &Command::open},
            {"set", &Command::set},
            {"get", &Command::get},
            {"tree", &Command::tree},
            {"events", &Command::events},
            {"shot", &Command::shot},
        };
        const std::string name(line.word("the command"));
        const auto found = kCommands.find(name);
        if (found == kCommands.end()) {
            throw BadCommand("there is no command \"" + name + "\"");
        }
        (this->*found->second)();
    }

    Driver& driver;
    CommandLine line;
    Json::Value reply;
};

Json::Value refusal(const std::exception& error) {
    Json::Value reply;
    reply["ok"] = false;
    reply["error"] = error.what();
    return reply;
}

} // namespace

Json::Value runCommand(Driver& driver, std::string_view line) {
    Command command{driver, CommandLine(line), {}};
    try {
        command.run();
    } catch (const BadCommand& error) {
        return refusal(error);
    } catch (const Json::RuntimeError& nestedTooDeep) {
        // The JSON reader throws this, where it otherwise returns false, for a value nested beyond
        // its limit.
        return refusal(nestedTooDeep);
    }
    Json::Value reply = std::move(command.reply);
    reply["ok"] = true;
    // Read after the command has run, so the count after "step 3" includes those three frames.
    reply["frame"] = driver.frame();
    reply["screen"] = driver.screenName();
    reply["fading"] = director().isFading();
    reply["ended"] = director().hasEnded();
    return reply;
}

void runScript(Driver& driver, std::istream& script, std::ostream& replies) {
    Json::StreamWriterBuilder oneLine;
    // An empty indentation makes the writer put the whole value on one line, so that replies can
    // be told apart by their line breaks.
    oneLine["indentation"] = "";
    // A blank line is answered too, with a refusal that the command is missing. Testing replies
    // first ends the script, before another line is read, once the output has failed.
    for (std::string line; replies && std::getline(script, line);) {
        replies << Json::writeString(oneLine, runCommand(driver, line)) << '\n' << std::flush;
    }
}

} // namespace drova
