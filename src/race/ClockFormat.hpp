#pragma once
#include <cmath>   // Required for: std::floor
#include <cstdio>  // Required for: std::snprintf
#include <string>

namespace plumtrel {

// Seconds as the clock labels show them: whole seconds rounded down (59.7 reads "59"), or
// with one digit after the point, rounded (9.96 reads "10.0").
inline std::string wholeSeconds(float seconds) {
    return std::to_string(static_cast<long long>(std::floor(seconds)));
}

inline std::string tenthsOfSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
    return text;
}

}  // namespace plumtrel
