#pragma once
#include <cstddef>  // Required for: std::size_t
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/SaveMode.hpp"
#include "platform/io/SaveWriter.hpp"

namespace platform {

class Log;

// The app's persistent data folder: whole-file text reads and atomic whole-file writes.
//
// One game at a time saves into a folder: the first holds a lock on it (flock on the folder
// itself, from the start or, for a folder not made yet, from the write that makes it, while
// the game runs), and a second game on the same folder reads what is there but writes nothing
// (write fails, nothing is set aside), so that the two never undo each other's purchases and
// wins.
//
// Each save (a write outside a change, or a whole change) is a snapshot of its files' texts,
// made at once or handed to a writer thread that writes the saves one by one in the order they
// were made (SaveMode); until a save is reported, reads see its texts.
class DataFolder {
  public:
    // Holds the folder's writes back while it lives: what is written meanwhile is read back
    // from memory, and when the outermost change ends every file written reaches the disk
    // together as one save: their new texts go first into the journal "saves.journal" in one
    // atomic write, then each file is replaced atomically, then the journal is removed. A kill
    // leaves all of them or, once the next start has finished the journal, all of them too; a
    // kill before the journal was written leaves none.
    class Change {
      public:
        explicit Change(DataFolder& folder);
        // Ends the change if commit did not: its save is handed to the folder's writer and the
        // frame goes on (a failure is reported in the log).
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

        // Ends the change before its end of scope and waits for its save, and so for every save
        // made before it: whether every file it held reached the disk (true inside another
        // change, which holds them on). For a caller that must undo what could not be stored.
        bool commit();

      private:
        bool end(bool wait);  // the outermost change hands its files over as one save

        DataFolder& folder_;  // the folder whose writes are held back
        bool open_ = true;    // the change has not ended yet
    };

    // Takes the folder's lock; when it is had, removes the temporary files that writes of a
    // crashed run left behind (see removeLeftoverTemporaryFiles) and finishes a change a kill
    // interrupted. That, and a lock held by another game, are reported in `log` when given.
    // `saves` says when the writes and changes reach the disk.
    explicit DataFolder(std::filesystem::path folder, Log* log = nullptr,
                        SaveMode saves = SaveMode::AtOnce);
    // Flushes every save still waiting before the lock is given up.
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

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
    // Reads see the texts of the saves not yet on the disk, as they will be written.
    // The file's whole text. Nothing when it is missing, is not a regular file (a symbolic
    // link is never followed), is larger than kLargestFile or cannot be read; `why` then says
    // which (see readWholeFile).
    std::optional<std::string> read(std::string_view name, std::string* why = nullptr) const;
    // Saves the text as the whole file: a temporary file in the same folder is written,
    // flushed and fsynced, renamed over the old file and the folder fsynced, so a crash leaves
    // either the old or the new text. At once, whether it reached the disk; otherwise whether
    // the writer took it (the folder could be made and locked), a later failure being
    // reported in the log.
    bool write(std::string_view name, std::string_view text);
    // Moving files aside and removing leftovers first flush the saves waiting, which could
    // otherwise write into them.
    // Moves a damaged file aside as "<name>.damaged" and returns the new path, so the player's
    // data is kept for inspection instead of being overwritten. A name that anything holds
    // already (an older damaged copy, a folder) is never reused: "<name>.damaged-2" to
    // "<name>.damaged-9" are tried in turn. Gives nothing when the file is missing or cannot
    // be moved under any of them.
    std::optional<std::filesystem::path> setAside(std::string_view name);
    // Writes `text` under the first of the names setAside tries that is free, leaving the
    // file `name` itself in place; the path written, or nothing when no name took it.
    std::optional<std::filesystem::path> keepCopy(std::string_view name, std::string_view text);
    // Deletes the "<name>.tmp-<process>-<count>" files that an interrupted write leaves,
    // except those of a process still running, which may be writing them now.
    void removeLeftoverTemporaryFiles();

    // Called after every successful write or set-aside once it is reported; the web build
    // flushes its browser storage here.
    void onWritten(std::function<void()> callback) { written_ = std::move(callback); }

    SaveMode saveMode() const { return writer_.mode(); }
    // Reports the saves written since the last report, without waiting: a failure in the log
    // (for a write whose caller did not hear of it, and for every change), a success to
    // onWritten. The engine calls it at the start of every frame.
    void reportWritten();
    // Returns when every save made so far has reached the disk or failed, and reports them.
    void flush();
    // Whether the latest save of the file that was reported did not reach the disk.
    bool lastWriteFailed(std::string_view name) const { return failed_.count(name) != 0; }

    // False in a game that found the folder locked by another: it writes nothing.
    bool saving() const { return saving_; }
    // The name of the journal of an interrupted change.
    static constexpr std::string_view journalName = "saves.journal";

  private:
    using Files = SaveWriter::Files;
    // A save handed to the writer and not yet reported.
    struct Handed {
        std::vector<std::string> files;  // the names of its files
        bool reportFailure;              // no caller hears of a failure: the log does
    };
    // The newest text handed over for a file, read back until its save is reported.
    struct Waiting {
        std::uint64_t save;  // the save that writes it
        std::string text;    // the file's whole new text
    };

    bool takeLock();
    bool refuseSaving();
    void finishInterruptedChange();
    bool prepareFolder();
    bool save(Files files, bool reportFailure, bool wait);
    bool reportWritten(std::uint64_t save);
    void noteWritten(const Handed& handed, bool stored);
    bool store(const Files& files) const;  // on the writer's thread
    void notifyWritten();

    std::filesystem::path folder_;   // the folder itself, created on first write
    std::function<void()> written_;  // hook run after each write
    Log* log_;                       // where the lock, the journal and failures are reported
    std::string lockKey_;            // the locked folder's canonical path while the lock is had
    bool saving_ = true;             // not locked by another game
    int openChanges_ = 0;            // changes alive; writes wait until none is
    Files held_;                     // texts a change holds back
    std::map<std::uint64_t, Handed> handed_;               // saves the writer has, by number
    std::map<std::string, Waiting, std::less<>> waiting_;  // texts not yet on the disk
    std::set<std::string, std::less<>> failed_;            // files whose latest save failed
    SaveWriter writer_;  // last: made after, and ended before, what its saves read
};

// Atomically replaces `file` with `text` (temp file, flush, fsync, rename, fsync folder). A
// caller that replaces several files of one folder may sync the folder once after the last.
enum class FolderSync { After, Later };
bool writeFileAtomically(const std::filesystem::path& file, std::string_view text,
                         FolderSync sync = FolderSync::After);

}  // namespace platform
