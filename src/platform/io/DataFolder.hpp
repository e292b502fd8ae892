#pragma once
#include <cstddef>  // Required for: std::size_t
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The app's persistent data folder: whole-file text reads and atomic whole-file writes.
class DataFolder {
  public:
    // Removes the temporary files that writes of a crashed run left behind (see
    // removeLeftoverTemporaryFiles).
    explicit DataFolder(std::filesystem::path folder);

    // $PLUMTREL_DATA_DIR, else $XDG_DATA_HOME/plumtrel, else ~/.local/share/plumtrel.
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& path() const { return folder_; }
    std::filesystem::path fileFor(std::string_view name) const { return folder_ / name; }

    // The largest data file read: the game's own files hold a few kilobytes, and a larger one
    // is damaged or not the game's; it is never read whole.
    static constexpr std::size_t kLargestFile = 1024 * 1024;

    // Names address files directly inside the folder: a name with "/" or ".." is refused
    // (exists and read give nothing, write and setAside fail).
    // Whether anything of that name is there: a file, or a symbolic link, folder or fifo,
    // which read refuses and setAside moves away like a damaged file.
    bool exists(std::string_view name) const;
    // The file's whole text. Nothing when it is missing, is not a regular file (a symbolic
    // link is never followed), is larger than kLargestFile or cannot be read; `why` then says
    // which (see readWholeFile).
    std::optional<std::string> read(std::string_view name, std::string* why = nullptr) const;
    // Writes a temporary file in the same folder, flushes and fsyncs it, renames it over the
    // old file and fsyncs the folder, so a crash leaves either the old or the new text.
    bool write(std::string_view name, std::string_view text);
    // Moves a damaged file aside as "<name>.damaged" (replacing an older copy) and returns the
    // new path, so the player's data is kept for inspection instead of being overwritten.
    // When that name cannot be used (a folder holds it), "<name>.damaged-2" to
    // "<name>.damaged-9" are tried in turn. Gives nothing when the file is missing or cannot
    // be moved under any of them.
    std::optional<std::filesystem::path> setAside(std::string_view name);
    // Writes `text` under the first of the names setAside tries that takes it, leaving the
    // file `name` itself in place; the path written, or nothing when no name took it.
    std::optional<std::filesystem::path> keepCopy(std::string_view name, std::string_view text);
    // Deletes the "<name>.tmp-<process>-<count>" files that an interrupted write leaves,
    // except those of a process still running, which may be writing them now.
    void removeLeftoverTemporaryFiles();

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
