#include "platform/io/Decimal.hpp"

#include <cctype>   // Required for: std::isspace
#include <cmath>    // Required for: std::isfinite
#include <cstdlib>  // Required for: std::strtod
#include <string>

namespace platform {

std::optional<double> parseDecimal(std::string_view text) {
    // strtod skips leading blanks and knows "inf" and hexadecimal forms: refuse all of them.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    for (char c : text) {
        bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed)
            return std::nullopt;
    }
    std::string copy(text);  // strtod needs the terminating zero
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace platform
