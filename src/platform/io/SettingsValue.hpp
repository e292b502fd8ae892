#pragma once
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>  // Required for: nlohmann::json (declared only)

namespace platform {

// A value of the settings store: an int, a float or a text.
using SettingsValue = std::variant<int, float, std::string>;

// How the game's stored files read a JSON entry, and how a value of one kind reads as another:
// without loss or not at all.

// The stored value of a JSON entry, or nothing when the store cannot hold it without changing
// it (arrays, objects, booleans, null, integers beyond int, numbers beyond float).
std::optional<SettingsValue> settingsValueOf(const nlohmann::json& entry);
// The value as an int, when it is one or converts to one without loss: a float without a
// fraction, a text that holds nothing but an integer.
std::optional<int> intOf(const SettingsValue& value);
// The value as a float, when it is a number or a text that holds nothing but one.
std::optional<float> floatOf(const SettingsValue& value);
// A JSON entry read as an int across kinds: 100, 100.0 and "100" all read as 100.
std::optional<int> intOf(const nlohmann::json& entry);

}  // namespace platform
