#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class DataFolder;
class Log;

// The key-value settings store (ints, floats and strings), kept as a JSON file in the data
// folder and written through on every change. A file that cannot be parsed is set aside,
// reported in the log, and the store starts empty; entries of other kinds (arrays, booleans,
// null) are skipped and the file's text is kept beside it as "<fileName>.damaged".
class Settings {
  public:
    using Value = std::variant<int, float, std::string>;

    // Reads the file at once (see load).
    Settings(DataFolder& folder, Log& log, std::string fileName = "settings.json");

    bool has(std::string_view key) const;
    // A missing key, or one holding another kind of value, reads as the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setInt(std::string_view key, int value);
    // Infinity and NaN have no JSON form: they are refused (and logged), the key unchanged.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Re-reads the file (used at start-up and by tests that simulate a restart).
    void load();

  private:
    void set(std::string_view key, Value value);
    void save();
    void setAsideDamagedFile();
    void keepCopyOfDamagedFile(const std::string& text);
    std::string damagedName() const;

    DataFolder& folder_;                                // where the file lives
    Log& log_;                                          // damage reports
    std::string fileName_;                              // file name inside the folder
    std::map<std::string, Value, std::less<>> values_;  // the store, by key
};

}  // namespace platform
