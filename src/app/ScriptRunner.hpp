#pragma once
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Input.hpp"

namespace platform {
class Engine;
}

namespace plumtrel {

// A failure of the script: which line, and why.
struct ScriptError {
    int line = 0;        // 1-based line of the script
    std::string reason;  // what was wrong
};

// Runs a game script, one command per line, one step before each frame:
//   wait SECONDS    frames N      word LETTERS   type TEXT     key NAME
//   tap OBJECT      command NAME  dump           screenshot FILE
// Blank lines and lines starting with '#' are skipped. A gesture or a typed text takes the
// frames it needs (one per press, drag step, release or typed batch). A wait is at most
// kLongestWait (a day of game time). The runner is driven by the frame loop, so the same
// script works headless and in the window.
class ScriptRunner {
  public:
    using Screenshot = std::function<bool(const std::string& file)>;
    // Gives the next line of the script, or nothing at its end; it may wait for the line.
    using LineSource = std::function<std::optional<std::string>()>;

    static constexpr int kLongestWait = 60 * 60 * 60 * 24;  // frames: a day of game time

    // `screenshot` is empty in the headless game, where the command only says so on stderr.
    ScriptRunner(platform::Engine& engine, std::vector<std::string> lines, std::ostream& out,
                 Screenshot screenshot = {});
    // Takes each line when the one before it has been carried out, so a script can be written
    // while it runs (a pipe to standard input).
    ScriptRunner(platform::Engine& engine, LineSource lines, std::ostream& out,
                 Screenshot screenshot = {});

    // Reads the script file; nothing when it cannot be read.
    static std::optional<std::vector<std::string>> readLines(const std::string& path);
    // The lines of `in` as they arrive; `in` must outlive the source.
    static LineSource linesOf(std::istream& in);
    static LineSource linesOf(std::vector<std::string> lines);

    // Called before every frame: carries out what is due. Returns false once the script has
    // ended or failed.
    bool beforeFrame();
    const std::optional<ScriptError>& error() const { return error_; }
    bool finished() const { return finished_; }

  private:
    using Action = std::function<void()>;

    void startLine(const std::string& text);
    void fail(const std::string& reason);
    void queueWord(const std::string& letters);
    void queueTap(const std::string& name);
    void queuePointer(platform::PointerEvent::Kind kind, platform::Vec2 where);
    void dump();

    platform::Engine& engine_;
    LineSource lines_;            // the script, line by line
    std::ostream& out_;           // where dump writes
    Screenshot screenshot_;       // writes the frame as a PNG, in the window
    int lineNumber_ = 0;          // line being carried out
    int waitFrames_ = 0;          // frames still to pass before the next action or line
    std::deque<Action> actions_;  // one per frame, queued by the current line
    std::optional<ScriptError> error_;
    bool finished_ = false;
};

}  // namespace plumtrel
