#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The app's persistent data folder: whole-file text reads and atomic whole-file writes.
class DataFolder {
  public:
    explicit DataFolder(std::filesystem::path folder);

    // $PLUMTREL_DATA_DIR, else $XDG_DATA_HOME/plumtrel, else ~/.local/share/plumtrel.
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& path() const { return folder_; }
    std::filesystem::path fileFor(std::string_view name) const { return folder_ / name; }

    // Names address files directly inside the folder: a name with "/" or ".." is refused
    // (exists and read give nothing, write and setAside fail).
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    // Writes a temporary file in the same folder, flushes and fsyncs it, renames it over the
    // old file and fsyncs the folder, so a crash leaves either the old or the new text.
    bool write(std::string_view name, std::string_view text);
    // Moves a damaged file aside as "<name>.damaged" (replacing an older one) and returns the
    // new path, so the player's data is kept for inspection instead of being overwritten.
    // Gives nothing when the file is missing or cannot be moved.
    std::optional<std::filesystem::path> setAside(std::string_view name);

    // Called after every successful write or set-aside; the web build flushes its browser
    // storage here.
    void onWritten(std::function<void()> callback) { written_ = std::move(callback); }

  private:
    std::filesystem::path folder_;   // the folder itself, created on first write
    std::function<void()> written_;  // hook run after each write
};

// Atomically replaces `file` with `text` (temp file, flush, fsync, rename, fsync folder).
bool writeFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace platform
