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
// frames it needs (one per press, drag step, release or typed batch). The runner is driven by
// the frame loop, so the same script works headless and in the window.
class ScriptRunner {
  public:
    using Screenshot = std::function<bool(const std::string& file)>;

    // `screenshot` is empty in the headless game, where the command only says so on stderr.
    ScriptRunner(platform::Engine& engine, std::vector<std::string> lines, std::ostream& out,
                 Screenshot screenshot = {});

    // Reads the script file; nothing when it cannot be read.
    static std::optional<std::vector<std::string>> readLines(const std::string& path);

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
    std::vector<std::string> lines_;  // the script
    std::ostream& out_;               // where dump writes
    Screenshot screenshot_;           // writes the frame as a PNG, in the window
    std::size_t next_ = 0;            // index of the next line to read
    int lineNumber_ = 0;              // line being carried out
    int waitFrames_ = 0;              // frames still to pass before the next action or line
    std::deque<Action> actions_;      // one per frame, queued by the current line
    std::optional<ScriptError> error_;
    bool finished_ = false;
};

}  // namespace plumtrel
