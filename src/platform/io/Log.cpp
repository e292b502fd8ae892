/*
 * Keeps the newest lines in a deque, trimmed from the front on each write, and answers queries by
 * comparing whole lines.
 */
#include "platform/io/Log.hpp"

#include <algorithm>  // Required for: std::count, std::find
#include <cstdio>     // Required for: std::fprintf, stderr
#include <string>

namespace platform {

Log::Log(bool echoToStderr, std::size_t keepLines) : echo_(echoToStderr), keep_(keepLines) {}

void Log::write(std::string_view line) {
    lines_.emplace_back(line);
    // Trimming after the append means that with keep_ at 0 the record stays empty while the line
    // is still echoed.
    while (lines_.size() > keep_) {
        lines_.pop_front();
    }
    if (echo_) {
        std::fprintf(stderr, "[plumtrel] %.*s\n", static_cast<int>(line.size()), line.data());
    }
}

std::deque<std::string> Log::last(std::size_t count) const {
    // Capped so the start iterator cannot pass the beginning: asking for 10 of 3 lines gives all
    // 3.
    const auto newest = std::min(count, lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(newest), lines_.end()};
}

bool Log::contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::size_t Log::count(std::string_view line) const {
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

std::string excerpt(std::string_view text, std::size_t most) {
    std::string shown;
    for (char c : text.substr(0, most)) {
        // The cast below matters where char is signed: UTF-8 bytes above 0x7F would be negative
        // and turn into '?'.
        if (c == '\r')
            shown += "\\r";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            shown += '?';
        else
            shown += c;
    }
    if (text.size() > most)
        shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

}  // namespace platform
