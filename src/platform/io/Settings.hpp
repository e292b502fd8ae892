#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/SettingsValue.hpp"

namespace platform {

class DataFolder;
class Log;

// The key-value settings store (ints, floats and strings), kept as a JSON file in the data
// folder and written through on every change, or once for a whole Batch of changes; setting
// the value a key holds already is no change. A file
// that cannot be parsed is set aside, reported in the log, and the store starts empty;
// entries of other kinds (arrays, booleans, null) are skipped and the file's text is kept
// beside it as "<fileName>.damaged" (or the next name no older copy holds). A file that could
// be neither set aside nor copied is never written over: the store then keeps its changes in
// memory only, as it does in a game that found the data folder held by another.
class Settings {
  public:
    using Value = SettingsValue;

    // Holds the store's writes back while it lives: the changes made meanwhile reach the file
    // in one write when the outermost batch ends, so a crash leaves all of them or none.
    class Batch {
      public:
        explicit Batch(Settings& settings);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        Settings& settings_;  // the store whose writes are held back
    };

    // Reads the file at once (see load).
    Settings(DataFolder& folder, Log& log, std::string fileName = "settings.json");

    bool has(std::string_view key) const;
    // A value of another kind is read when it converts without loss: an int as a float, a
    // whole float as an int, a string that holds nothing but a number as that number. A
    // missing key, or one that does not convert, reads as the fallback.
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

    using Values = std::map<std::string, Value, std::less<>>;
    // The entries of a settings file's text; nothing when the text is not a JSON object. The
    // keys of entries the store cannot hold are added to `skipped`.
    static std::optional<Values> parse(std::string_view text, std::vector<std::string>& skipped);

  private:
    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void save();
    void setAsideDamagedFile();
    void keepCopyOfFile(const std::string& why);

    DataFolder& folder_;           // where the file lives
    Log& log_;                     // damage reports
    std::string fileName_;         // file name inside the folder
    Values values_;                // the store, by key
    std::string loadedText_;       // the file's text as load found it
    bool loadedTextKept_ = false;  // a copy of loadedText_ sits beside the file
    bool fileLocked_ = false;      // the file could not be set aside: it is never written
    int openBatches_ = 0;          // batches alive; writes wait until none is
    bool unsaved_ = false;         // a change waits for the end of the batches
};

}  // namespace platform
