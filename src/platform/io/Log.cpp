#include "platform/io/Log.hpp"

#include <algorithm>  // Required for: std::count, std::find
#include <cstdio>     // Required for: std::fprintf, stderr

namespace platform {

Log::Log(bool echoToStderr, std::size_t keepLines) : echo_(echoToStderr), keep_(keepLines) {}

void Log::write(std::string_view line) {
    lines_.emplace_back(line);
    while (lines_.size() > keep_) {
        lines_.pop_front();
    }
    if (echo_) {
        std::fprintf(stderr, "[plumtrel] %.*s\n", static_cast<int>(line.size()), line.data());
    }
}

std::deque<std::string> Log::last(std::size_t count) const {
    const auto newest = std::min(count, lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(newest), lines_.end()};
}

bool Log::contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::size_t Log::count(std::string_view line) const {
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace platform
