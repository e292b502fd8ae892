#include "platform/io/Settings.hpp"

#include <nlohmann/json.hpp>

#include <cmath>  // Required for: std::isfinite
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"

namespace platform {
namespace {

using Json = nlohmann::json;

// The stored value of a JSON entry, or nothing when the store cannot hold it without changing
// it (arrays, objects, booleans, null, integers beyond int, numbers beyond float).
std::optional<Settings::Value> valueFrom(const Json& entry) {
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

}  // namespace

Settings::Settings(DataFolder& folder, Log& log, std::string fileName)
    : folder_(folder), log_(log), fileName_(std::move(fileName)) {
    load();
}

bool Settings::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int Settings::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    const float* value = found != values_.end() ? std::get_if<float>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
    const auto found = values_.find(key);
    const auto* value = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}

void Settings::setFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN: the file would hold null and lose the entry at the next load.
    if (!std::isfinite(value)) {
        log_.write("settings value refused, not a finite number: " + std::string(key));
        return;
    }
    set(key, value);
}

void Settings::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Settings::deleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
    save();
}

void Settings::deleteAll() {
    values_.clear();
    save();
}

void Settings::load() {
    values_.clear();
    if (!folder_.exists(fileName_)) {
        return;
    }
    const auto text = folder_.read(fileName_);
    const auto parsed = text ? Json::parse(*text, nullptr, false) : Json(Json::value_t::discarded);
    if (!parsed.is_object()) {
        setAsideDamagedFile();
        return;
    }
    bool skippedAny = false;
    for (const auto& entry : parsed.items()) {
        if (auto value = valueFrom(entry.value())) {
            values_.emplace(entry.key(), std::move(*value));
        } else {
            log_.write("settings entry skipped, unsupported value: " + entry.key());
            skippedAny = true;
        }
    }
    // The next save drops the skipped entries, so their text is kept beside the file first.
    if (skippedAny) {
        keepCopyOfDamagedFile(*text);
    }
}

void Settings::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    save();
}

void Settings::save() {
    Json object = Json::object();
    for (const auto& [key, value] : values_) {
        object[key] = std::visit([](const auto& stored) { return Json(stored); }, value);
    }
    // Replacing bytes that are not UTF-8 keeps the dump from throwing; the file stays valid.
    const auto text = object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (!folder_.write(fileName_, text)) {
        log_.write("settings file could not be written: " + fileName_);
    }
}

void Settings::setAsideDamagedFile() {
    if (folder_.setAside(fileName_)) {
        log_.write("settings file damaged, set aside as " + damagedName() + "; starting empty");
    } else {
        log_.write("settings file damaged and could not be set aside: " + fileName_ +
                   "; starting empty");
    }
}

void Settings::keepCopyOfDamagedFile(const std::string& text) {
    if (folder_.write(damagedName(), text)) {
        log_.write("settings file holds unsupported entries, copy kept as " + damagedName());
    } else {
        log_.write("settings file holds unsupported entries and no copy could be kept: " +
                   fileName_);
    }
}

std::string Settings::damagedName() const {
    return fileName_ + ".damaged";
}

}  // namespace platform
