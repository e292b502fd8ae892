#include "platform/io/SettingsValue.hpp"

#include <charconv>  // Required for: std::from_chars
#include <cmath>     // Required for: std::abs, std::isfinite, std::trunc
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/io/Decimal.hpp"

namespace platform {

// The stored value of a JSON entry, or nothing when the store cannot hold it without changing
// it (arrays, objects, booleans, null, integers beyond int, numbers beyond float).
std::optional<SettingsValue> settingsValueOf(const nlohmann::json& entry) {
    if (entry.is_number_unsigned()) {
        const auto number = entry.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(number);
        }
        return std::nullopt;
    }
    if (entry.is_number_integer()) {
        const auto number = entry.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
        return std::nullopt;
    }
    if (entry.is_number_float()) {
        const auto number = entry.get<double>();
        if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(number);
        }
        return std::nullopt;
    }
    if (entry.is_string()) {
        return entry.get<std::string>();
    }
    return std::nullopt;
}

// The value as an int, when it is one or converts to one without loss.
std::optional<int> intOf(const SettingsValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return *number;
    }
    if (const float* number = std::get_if<float>(&value)) {
        // Every float in this range that has no fraction is exactly an int.
        if (*number == std::trunc(*number) && *number >= -2147483648.0f &&
            *number < 2147483648.0f) {
            return static_cast<int>(*number);
        }
        return std::nullopt;
    }
    const auto& text = std::get<std::string>(value);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// The value as a float, when it is a number or a string that holds nothing but one.
std::optional<float> floatOf(const SettingsValue& value) {
    if (const float* number = std::get_if<float>(&value)) {
        return *number;
    }
    if (const int* number = std::get_if<int>(&value)) {
        return static_cast<float>(*number);
    }
    const auto number = parseDecimal(std::get<std::string>(value));
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

std::optional<int> intOf(const nlohmann::json& entry) {
    const auto value = settingsValueOf(entry);
    return value ? intOf(*value) : std::nullopt;
}

}  // namespace platform
