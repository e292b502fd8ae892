#pragma once
#include <cmath>     // Required for: std::floor
#include <cstdio>    // Required for: std::snprintf
#include <iterator>  // Required for: std::size
#include <string>

namespace plumtrel {

// Seconds as the clock labels show them: whole seconds rounded down (59.7 reads "59"), or
// with one digit after the point, rounded (9.96 reads "10.0").
inline std::string wholeSeconds(float seconds) {
    return std::to_string(static_cast<long long>(std::floor(seconds)));
}

// The clock's font size for a read-out of `characters`: two digits at full size, and a step
// smaller for each character more ("9.7", "10.0"), so that every read-out fits its ring.
inline float clockFontSize(std::size_t characters) {
    constexpr float kSizes[] = {88.0f, 88.0f, 88.0f, 64.0f, 52.0f};
    return kSizes[characters < std::size(kSizes) ? characters : std::size(kSizes) - 1];
}

inline std::string tenthsOfSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
    return text;
}

}  // namespace plumtrel
