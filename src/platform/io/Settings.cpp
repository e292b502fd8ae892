/*
 * Keeps settings as key-value pairs in memory and mirrors them to one JSON file. load fills
 * values_ through parse and remembers the raw text, the getters look only in values_, and changes
 * end in save. save rewrites the whole file from values_, but while a Batch is open it just marks
 * unsaved_ for the last Batch to act on. Once fileLocked_ is set, changes stay in memory, so a
 * file whose text could not be preserved is not overwritten.
 */
#include "platform/io/Settings.hpp"

#include <nlohmann/json.hpp>

#include <cmath>  // Required for: std::isfinite
#include <limits>
#include <optional>

#include "platform/io/DataFolder.hpp"
#include "platform/io/JsonText.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/SettingsValue.hpp"

namespace platform {
namespace {

using Json = nlohmann::json;

// Whether a getter of the kind of `wanted` reads `stored`, so that replacing it loses nothing
// the game could have read.
bool readsAs(const Settings::Value& stored, const Settings::Value& wanted) {
    // A stored "12" reads as an int, so setInt may replace it without a copy; a stored 2.5 does
    // not, so it has to be preserved first.
    if (std::holds_alternative<int>(wanted)) {
        return intOf(stored).has_value();
    }
    if (std::holds_alternative<float>(wanted)) {
        return floatOf(stored).has_value();
    }
    // getString converts nothing, so a stored number is unreadable to a game that now sets a
    // string under that key.
    return std::holds_alternative<std::string>(stored);
}

}  // namespace

Settings::Batch::Batch(Settings& settings) : settings_(settings) {
    ++settings_.openBatches_;
}

Settings::Batch::~Batch() {
    // With two nested batches the count goes 2, 1, 0, and only the step to 0 can write. If nothing
    // changed meanwhile, the file is left alone.
    if (--settings_.openBatches_ == 0 && settings_.unsaved_) {
        settings_.save();
    }
}

Settings::Settings(DataFolder& folder, Log& log, std::string fileName)
    : folder_(folder), log_(log), fileName_(std::move(fileName)) {
    load();
}

bool Settings::has(std::string_view key) const {
    return find(key) != nullptr;
}

int Settings::getInt(std::string_view key, int fallback) const {
    const Value* value = find(key);
    return value != nullptr ? intOf(*value).value_or(fallback) : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const Value* value = find(key);
    return value != nullptr ? floatOf(*value).value_or(fallback) : fallback;
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
    const Value* value = find(key);
    const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : fallback;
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
    // load can run again on a live store, so everything learned from the previous read is dropped
    // first. A lock left set would keep a file that is now readable from being saved.
    values_.clear();
    loadedText_.clear();
    loadedTextKept_ = false;
    fileLocked_ = false;
    if (!folder_.exists(fileName_)) {
        return;
    }
    const auto text = folder_.read(fileName_);
    std::vector<std::string> skipped;
    // Text that could not be read and text that is not a JSON object end the same way: the file is
    // set aside.
    auto values = text ? parse(*text, skipped) : std::nullopt;
    if (!values) {
        setAsideDamagedFile();
        return;
    }
    values_ = std::move(*values);
    // Has to be set before keepCopyOfFile is called below, which does nothing while loadedText_ is
    // empty.
    loadedText_ = *text;
    for (std::size_t i = 0; i < skipped.size() && i < kReportsShown; ++i) {
        log_.write("settings entry skipped, unsupported value: " + excerpt(skipped[i]));
    }
    // The loop above logs at most kReportsShown keys; with 3 skipped beyond that, this line ends
    // in "... and 3 more".
    if (skipped.size() > kReportsShown) {
        log_.write("settings entries skipped, unsupported values: ... and " +
                   std::to_string(skipped.size() - kReportsShown) + " more");
    }
    // The next save drops the skipped entries, so their text is kept beside the file first.
    if (!skipped.empty()) {
        keepCopyOfFile("holds unsupported entries");
    }
}

std::optional<Settings::Values> Settings::parse(std::string_view text,
                                                std::vector<std::string>& skipped) {
    // The false turns exceptions off: malformed text gives a discarded value, which is not an
    // object, so the check below catches it along with a valid array or number at the top level.
    const auto parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    Values values;
    for (const auto& entry : parsed.items()) {
        if (auto value = settingsValueOf(entry.value())) {
            values.emplace(entry.key(), std::move(*value));
        } else {
            skipped.push_back(entry.key());
        }
    }
    return values;
}

const Settings::Value* Settings::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
}

void Settings::set(std::string_view key, Value value) {
    const Value* stored = find(key);
    // Setting what the file already holds writes nothing: the game sets some values again at
    // every start, and each write waits for the disk twice.
    if (stored != nullptr && *stored == value && !folder_.lastWriteFailed(fileName_))
        return;
    // A stored value that the game cannot read is still the player's: the file's text is kept
    // beside it before the first write replaces it.
    if (stored != nullptr && !readsAs(*stored, value)) {
        keepCopyOfFile("entry " + std::string(key) + " of another kind replaced");
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    save();
}

void Settings::save() {
    // The change is already in values_, so the end of the batch can write the final state without
    // knowing what was changed.
    if (openBatches_ > 0) {
        unsaved_ = true;
        return;
    }
    unsaved_ = false;
    if (fileLocked_ || !folder_.saving()) {
        return;
    }
    Json object = Json::object();
    for (const auto& [key, value] : values_) {
        object[key] = std::visit([](const auto& stored) { return Json(stored); }, value);
    }
    if (!folder_.write(fileName_, jsonText(object, 2) + "\n")) {
        log_.write("settings file could not be written: " + fileName_);
    }
}

void Settings::setAsideDamagedFile() {
    if (const auto damaged = folder_.setAside(fileName_)) {
        log_.write("settings file damaged, set aside as " + damaged->filename().string() +
                   "; starting empty");
    } else {
        // A later save would replace the damaged text that is still in place, so saving is barred
        // until the next load.
        fileLocked_ = true;
        log_.write("settings file damaged and could not be set aside: " + fileName_ +
                   "; starting empty, changes stay unsaved");
    }
}

void Settings::keepCopyOfFile(const std::string& why) {
    // One copy per load is enough, because loadedText_ stays the same until the next load. It is
    // empty when no file was found or when a damaged one was met.
    if (loadedTextKept_ || loadedText_.empty()) {
        return;
    }
    // The copy is made from the remembered text, since an earlier save may already have replaced
    // what the file held.
    if (const auto copy = folder_.keepCopy(fileName_, loadedText_)) {
        loadedTextKept_ = true;
        log_.write("settings file " + why + ", copy kept as " + copy->filename().string());
    } else {
        fileLocked_ = true;
        log_.write("settings file " + why + " and no copy could be kept: " + fileName_ +
                   "; changes stay unsaved");
    }
}

}  // namespace platform
