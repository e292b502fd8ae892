#pragma once
#include <algorithm>  // Required for: std::transform
#include <cctype>     // Required for: std::toupper, std::tolower
#include <string>
#include <string_view>

namespace plumtrel {

// The letters a to z in capitals (labels show words and letters this way).
inline std::string upperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

inline std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace plumtrel
