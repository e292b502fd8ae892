/*
 * Plays a script into the engine by turning its lines into queued input, one step a frame. Each
 * call of beforeFrame first serves a running wait, then one queued action, and reads a further
 * line only when neither is left, so a line meets the game as the lines before it left it. A line
 * either works at once (dump, command, screenshot), sets a wait, or queues presses, moves, keys
 * and text for the coming frames. Objects are looked up and their screen positions fixed when the
 * line is read. The first failure is kept with its line number and stops the run.
 */
#include "app/ScriptRunner.hpp"

#include <algorithm>  // Required for: std::find
#include <cmath>      // Required for: std::abs, std::floor, std::lround
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "app/StateDump.hpp"
#include "board/Master.hpp"
#include "board/tiles/LetterBox.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Decimal.hpp"
#include "platform/io/JsonText.hpp"
#include "platform/ui/DragGesture.hpp"
#include "platform/ui/Layout.hpp"

namespace plumtrel {
namespace {

// Turns seconds into calls of beforeFrame; no clock is read. "wait 0.5" is 30 frames, however long
// those take in the window.
constexpr int kFramesPerSecond = 60;

std::optional<platform::Key> keyNamed(const std::string& name) {
    if (name == "backspace")
        return platform::Key::Backspace;
    if (name == "escape" || name == "back")
        return platform::Key::Escape;
    if (name == "space")
        return platform::Key::Space;
    if (name == "enter")
        return platform::Key::Enter;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        // Relies on the letter keys following one another in Key: 'c' becomes A + 2. Capital
        // letters are not accepted as names.
        return static_cast<platform::Key>(static_cast<int>(platform::Key::A) + (name[0] - 'a'));
    }
    return std::nullopt;
}

// A decimal number that the game's float coordinates can hold; larger ones would turn into
// infinities on the way to the screen.
std::optional<double> floatNumber(std::string_view text) {
    auto number = platform::parseDecimal(text);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return number;
}

}  // namespace

ScriptRunner::ScriptRunner(platform::Engine& engine, std::vector<std::string> lines,
                           std::ostream& out, Screenshot screenshot)
    : ScriptRunner(engine, linesOf(std::move(lines)), out, std::move(screenshot)) {}

ScriptRunner::ScriptRunner(platform::Engine& engine, LineSource lines, std::ostream& out,
                           Screenshot screenshot)
    : engine_(engine), lines_(std::move(lines)), out_(out), screenshot_(std::move(screenshot)) {}

// An empty file gives an empty list, which is a valid script that ends at once; only a path that
// cannot be read gives nothing.
std::optional<std::vector<std::string>> ScriptRunner::readLines(const std::string& path) {
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code error;
    // With the error_code a missing path simply answers false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::vector<std::string> lines;
    // Reads through the same source as a piped script, so that line endings are treated alike in
    // both.
    const LineSource source = linesOf(in);
    while (auto line = source())
        lines.push_back(std::move(*line));
    return lines;
}

ScriptRunner::LineSource ScriptRunner::linesOf(std::istream& in) {
    return [&in]() -> std::optional<std::string> {
        std::string line;
        // Waits until a whole line or the end of the stream arrives. A last line without a line
        // break still counts.
        if (!std::getline(in, line))
            return std::nullopt;
        // getline removes only the '\n', so a file with "\r\n" endings would otherwise leave a
        // '\r' on each command.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    };
}

ScriptRunner::LineSource ScriptRunner::linesOf(std::vector<std::string> lines) {
    // The position lives inside the lambda, hence `mutable`; once past the last line it keeps
    // returning nothing.
    return [lines = std::move(lines), next = std::size_t{0}]() mutable {
        return next < lines.size() ? std::optional<std::string>(lines[next++]) : std::nullopt;
    };
}

// Loops only over lines that need no frame, so several dumps in a row all run before the same
// frame. A wait or an action ends the call with true.
bool ScriptRunner::beforeFrame() {
    while (!finished_ && !error_) {
        // The call that reads "frames 2" already counts the first frame, the next call counts the
        // second, and the third goes on to the next line. "frames 0" falls through at once.
        if (waitFrames_ > 0) {
            --waitFrames_;
            return true;
        }
        if (!actions_.empty()) {
            // One action a call: a press and its release must land in different frames for the
            // game to see them one after the other.
            Action action = std::move(actions_.front());
            actions_.pop_front();
            action();
            return !error_;
        }
        // Reached only with no wait and no action left, so a tap on the last line still gets its
        // release before the script counts as finished.
        std::optional<std::string> line = lines_();
        if (!line) {
            finished_ = true;
            break;
        }
        ++lineNumber_;
        startLine(*line);
    }
    return false;
}

// Only records the failure; the caller has to return by itself. The number is right for the
// current command because no further line is read until its actions are done.
void ScriptRunner::fail(const std::string& reason) {
    error_ = ScriptError{lineNumber_, reason};
}

void ScriptRunner::startLine(const std::string& text) {
    std::istringstream words(text);
    std::string verb;
    // A blank line yields no verb, and blanks before a '#' are skipped by the extraction, so an
    // indented comment is passed over as well.
    if (!(words >> verb) || verb[0] == '#')
        return;
    std::string argument;
    // Takes the rest of the line with its inner blanks, so `tap` can reach an object whose name
    // contains spaces.
    std::getline(words >> std::ws, argument);
    while (!argument.empty() && (argument.back() == ' ' || argument.back() == '\t'))
        argument.pop_back();

    // Reports the failure itself, so a branch that gets false has only to return.
    auto needsArgument = [&] {
        if (argument.empty())
            fail(verb + " needs an argument");
        return !argument.empty();
    };
    if (verb == "wait" || verb == "frames") {
        if (!needsArgument())
            return;
        auto number = platform::parseDecimal(argument);
        if (!number || *number < 0)
            return fail("not a number of " + std::string(verb == "wait" ? "seconds" : "frames") +
                        ": " + argument);
        // Seconds may be fractions, frames may not: "wait 0.25" is 15 frames, but "frames 1.5" is
        // refused below.
        double frames = verb == "wait" ? *number * kFramesPerSecond : *number;
        if (verb == "frames" && frames != std::floor(frames))
            return fail("not a whole number of frames: " + argument);
        // Checked before rounding: a count beyond int would not convert.
        if (frames > kLongestWait)
            return fail("too long a wait, at most a day (" + std::to_string(kLongestWait) +
                        " frames): " + argument);
        // Rounds to the nearest frame: 0.01 seconds is 0.6 and waits one frame, 0.005 seconds is
        // 0.3 and waits none.
        waitFrames_ = static_cast<int>(std::lround(frames));
    } else if (verb == "word") {
        if (needsArgument())
            queueWord(argument);
    } else if (verb == "type") {
        if (!needsArgument())
            return;
        // The whole text goes in as one action and so in one frame. The text is captured by copy
        // because the action runs after this function has returned.
        actions_.push_back([this, argument] {
            for (char c : argument)
                engine_.input().queueCharacter(c);
        });
    } else if (verb == "key") {
        if (!needsArgument())
            return;
        auto key = keyNamed(argument);
        if (!key)
            return fail("unknown key: " + argument);
        actions_.push_back([this, key = *key] {
            // Backspace is queued both as a character and as a key. The other keys go in as keys
            // alone, so "key a" queues no character; `type` does that.
            if (key == platform::Key::Backspace)
                engine_.input().queueCharacter('\b');
            engine_.input().queueKey(key);
        });
    } else if (verb == "tap") {
        if (needsArgument())
            queueTap(argument);
    } else if (verb == "drag") {
        // drag OBJECT DX DY [SECONDS]: a press on the object's centre, moves in even steps, one a
        // frame, by DX, DY units of its canvas (y up) over SECONDS (0.25 unless given), and the
        // release at the end.
        std::istringstream parts(argument);
        std::string name, dx, dy, seconds = "0.25", extra;
        if (!(parts >> name >> dx >> dy))
            return fail("drag needs an object, DX and DY");
        // When nothing is left to read, the string keeps its "0.25". Because the parts are split
        // at blanks, a drag cannot name an object with spaces, unlike a tap.
        parts >> seconds;
        if (parts >> extra)
            return fail("drag takes an object, DX, DY and seconds: " + argument);
        auto x = floatNumber(dx), y = floatNumber(dy);
        auto time = platform::parseDecimal(seconds);
        if (!x || !y)
            return fail("not a distance: " + (x ? dy : dx));
        if (!time || *time < 0)
            return fail("not a number of seconds: " + seconds);
        // Compared as a double before the rounding below, so that the frame count is sure to fit
        // an int.
        if (*time * kFramesPerSecond > kLongestWait)
            return fail("too long a drag, at most a day: " + seconds);
        platform::Object* target = engine_.find(name);
        if (target == nullptr)
            return fail("no active object named " + name);
        if (platform::layout::canvasOf(*target) == nullptr)
            return fail(name + " is not on the screen's interface");
        // The default 0.25 seconds asks for 15 steps. The path is worked out now, so the object
        // moving under the pointer does not bend it; at least one point is needed, as the first
        // and last are read below.
        auto points = platform::dragGesture(
            *target, {static_cast<float>(*x), static_cast<float>(*y)},
            static_cast<int>(std::lround(*time * kFramesPerSecond)), engine_.screen());
        queuePointer(platform::PointerEvent::Kind::Down, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            queuePointer(platform::PointerEvent::Kind::Move, points[i]);
        // Releases where the last move ended, in a frame of its own, so a drag takes one frame
        // more than it has points.
        queuePointer(platform::PointerEvent::Kind::Up, points.back());
    } else if (verb == "open") {
        // open settings|skins: a tap on the menu's settings or skins button.
        const char* button = argument == "settings" ? "SettingsButton"
                             : argument == "skins"  ? "SkinsButton"
                                                    : nullptr;
        if (button == nullptr)
            return fail("open takes settings or skins: " + argument);
        // queueTap would fail as well, but with the button's object name; this check answers in
        // the script's own terms.
        if (engine_.find(button) == nullptr)
            return fail("the menu is not showing: there is no " + argument + " button to press");
        queueTap(button);
    } else if (verb == "command") {
        if (!needsArgument())
            return;
        if (Master::master == nullptr)
            return fail("there is no board to take the command");
        // Goes straight to the board without passing through input or taking a frame; a false
        // answer is reported as an unknown command.
        if (!Master::master->GUIstuff(argument))
            return fail("unknown board command: " + argument);
    } else if (verb == "dump") {
        if (!argument.empty())
            return fail("dump takes no argument");
        dump();
    } else if (verb == "screenshot") {
        if (!needsArgument())
            return;
        // Skipping instead of failing lets the same script run on without a window.
        if (!screenshot_) {
            std::cerr << "plumtrel: line " << lineNumber_
                      << ": screenshot skipped, the headless game draws nothing\n";
        } else if (!screenshot_(argument)) {
            fail("cannot write the screenshot " + argument);
        }
    } else {
        fail("unknown command: " + verb);
    }
}

void ScriptRunner::queuePointer(platform::PointerEvent::Kind kind, platform::Vec2 where) {
    // Kind and position are copied into the action, which runs frames later.
    actions_.push_back([this, kind, where] { engine_.input().queuePointer({kind, where}); });
}

// Chooses all the tiles before queueing anything, so a word that cannot be spelt leaves no
// half-made gesture behind.
void ScriptRunner::queueWord(const std::string& letters) {
    if (Master::master == nullptr)
        return fail("there is no board to spell on");
    std::vector<platform::Object*> picked;
    for (char c : letters) {
        if (c < 'a' || c > 'z')
            return fail("a word is spelt with the letters a to z: " + letters);
        platform::Object* found = nullptr;
        for (platform::Object* tile : Master::master->tiles) {
            auto* box = tile->get<LetterBox>();
            // Keeps a tile from being used twice: a word with a double letter needs two tiles that
            // carry it. Among equal tiles the first in the board's order is taken.
            bool free = std::find(picked.begin(), picked.end(), tile) == picked.end();
            if (box != nullptr && tile->activeInHierarchy() && box->isOn && free &&
                box->myLetter == std::string(1, c)) {
                found = tile;
                break;
            }
        }
        if (found == nullptr)
            return fail(std::string("no free tile with the letter ") + c);
        picked.push_back(found);
    }
    const platform::Screen& screen = engine_.screen();
    // "cat" becomes a press on c, moves to a and t, and a release on t: four frames. A single
    // letter is pressed and released on the same tile. The caller has refused an empty word, so
    // there is a first tile to press.
    queuePointer(platform::PointerEvent::Kind::Down,
                 platform::layout::screenCenter(*picked.front(), screen));
    for (std::size_t i = 1; i < picked.size(); ++i) {
        queuePointer(platform::PointerEvent::Kind::Move,
                     platform::layout::screenCenter(*picked[i], screen));
    }
    queuePointer(platform::PointerEvent::Kind::Up,
                 platform::layout::screenCenter(*picked.back(), screen));
}

// The press and the release share one position and take two frames. A `dump` on the next line is
// therefore read only after both frames have passed.
void ScriptRunner::queueTap(const std::string& name) {
    platform::Object* target = engine_.find(name);
    if (target == nullptr)
        return fail("no active object named " + name);
    if (platform::layout::canvasOf(*target) == nullptr)
        return fail(name + " is not on the screen's interface");
    platform::Vec2 where = platform::layout::screenCenter(*target, engine_.screen());
    queuePointer(platform::PointerEvent::Kind::Down, where);
    queuePointer(platform::PointerEvent::Kind::Up, where);
}

// Runs while the line is read, so it shows the state before the coming frame.
void ScriptRunner::dump() {
    // The saves are on the disk when the line is read, so that a program reading the pipe may
    // look at the data folder as the dump left it.
    engine_.data().flush();
    // Flushed at once, so that a program reading the pipe sees the state before it answers.
    out_ << platform::jsonText(stateDump(engine_)) << std::endl;
}

}  // namespace plumtrel
