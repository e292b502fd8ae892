#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// The text of a JSON value as the game writes it, to a file or to standard output. Bytes that
// are not UTF-8 (a damaged dictionary line quoted in the log, say) are replaced by U+FFFD
// rather than making the dump throw; `indent` as in nlohmann::json::dump (-1: one line).
inline std::string jsonText(const nlohmann::json& value, int indent = -1) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
