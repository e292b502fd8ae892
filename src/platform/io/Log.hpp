#pragma once
#include <cstddef>  // Required for: std::size_t
#include <deque>    // Required for: std::deque (the in-memory record)
#include <string>
#include <string_view>

namespace platform {

// The game's diagnostic log: every line goes to standard error and into a bounded in-memory
// record that tests and the scripted mode read back.
class Log {
  public:
    explicit Log(bool echoToStderr = true, std::size_t keepLines = 2000);

    void write(std::string_view line);
    const std::deque<std::string>& lines() const { return lines_; }
    // The newest `count` lines, oldest first.
    std::deque<std::string> last(std::size_t count) const;
    // Whether a line equal to `line` is in the record, and how many such lines it holds.
    bool contains(std::string_view line) const;
    std::size_t count(std::string_view line) const;
    void clear() { lines_.clear(); }

  private:
    bool echo_;                      // also print to standard error
    std::size_t keep_;               // how many lines the record holds before dropping the oldest
    std::deque<std::string> lines_;  // the record, oldest first
};

// How much of a piece of outside data a log line quotes, and how many reports of one kind
// from one file are written before the rest are summed up in one line.
constexpr std::size_t kExcerptLength = 80;
constexpr std::size_t kReportsShown = 5;

// `text` fit for a log line: control characters shown as '?' (a carriage return as \r), and
// cut after `most` characters with "... (N bytes)" saying how long it was.
std::string excerpt(std::string_view text, std::size_t most = kExcerptLength);

}  // namespace platform
