#pragma once
#include <optional>
#include <string_view>

namespace platform {

// Reads a whole text as a finite decimal number ("12", "-0.5", "1e3"); nothing when any of it
// is not part of the number. Floating-point std::from_chars is missing from the C++ library of
// the web build, so the engine reads decimals here.
std::optional<double> parseDecimal(std::string_view text);

}  // namespace platform
