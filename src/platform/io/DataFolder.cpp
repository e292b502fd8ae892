#include "platform/io/DataFolder.hpp"

#include <fcntl.h>     // Required for: open, O_* flags
#include <signal.h>    // Required for: kill (is a process still running)
#include <sys/file.h>  // Required for: flock
#include <unistd.h>    // Required for: write, fsync, close, unlink, getpid

#include <atomic>
#include <cerrno>
#include <cstdio>   // Required for: std::rename
#include <cstdlib>  // Required for: std::getenv
#include <map>
#include <system_error>
#include <utility>  // Required for: std::exchange
#include <vector>

#include "platform/io/FileRead.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/SaveJournal.hpp"

namespace platform {
namespace {

// A name addresses a file directly inside the folder: no separators, no ".." steps.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::filesystem::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr int kDamagedNames = 9;  // "<name>.damaged", then "-2" to "-9"

// The temporary file sits next to the target so that the rename stays on one file system.
// Process id and counter keep writers apart; a leftover of a crashed run with the same name
// is simply truncated, since no other live process can use this process id.
std::filesystem::path temporaryFileFor(const std::filesystem::path& file) {
    static std::atomic<unsigned long> counter{0};
    auto temporary = file;
    temporary +=
        std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id when `name` is a temporary file of writeFileAtomically.
std::optional<long> writerOfTemporaryFile(std::string_view name) {
    const auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) {
        return std::nullopt;
    }
    const auto tail = name.substr(mark + kTemporaryMark.size());
    const auto dash = tail.find('-');
    if (dash == std::string_view::npos || dash > 9 || !allDigits(tail.substr(0, dash)) ||
        !allDigits(tail.substr(dash + 1))) {
        return std::nullopt;
    }
    return std::stol(std::string(tail.substr(0, dash)));
}

// Another running process may own the file; this process has written nothing yet when the
// folder is opened, and a process that is gone cannot finish its write.
bool writerStillRuns(long process) {
    if (process == ::getpid()) {
        return false;
    }
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

std::filesystem::path damagedFileFor(const std::filesystem::path& file, int attempt) {
    std::string suffix = ".damaged";
    if (attempt > 1) {
        suffix.append("-").append(std::to_string(attempt));
    }
    auto damaged = file;
    damaged += suffix;
    return damaged;
}

// Nothing at all, not even a dangling link, holds the name.
bool isFree(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() ==
           std::filesystem::file_type::not_found;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const auto written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes a rename in `folder` durable. File systems that cannot sync a directory report EINVAL;
// there the rename is as durable as it gets, so that is not a failure.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && synced;
}

// The folder locks this process holds, by folder: another DataFolder on one of them (an
// engine made again in the same process) is the same game and shares the lock.
struct HeldLock {
    int fd = -1;    // the folder, open and locked
    int users = 0;  // DataFolders sharing it
};
std::map<std::string, HeldLock>& heldLocks() {
    static std::map<std::string, HeldLock> locks;
    return locks;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder, Log* log, SaveMode saves)
    : folder_(std::move(folder)),
      log_(log),
      writer_([this](const Files& files) { return store(files); }, saves) {
    if (!takeLock())
        return;
    removeLeftoverTemporaryFiles();
    finishInterruptedChange();
}

DataFolder::~DataFolder() {
    flush();
    const auto held = heldLocks().find(lockKey_);
    if (held != heldLocks().end() && --held->second.users == 0) {
        ::close(held->second.fd);  // closing releases the lock
        heldLocks().erase(held);
    }
}

bool DataFolder::takeLock() {
    if (!lockKey_.empty() || !saving_)
        return saving_;
    // The page sets this when another tab holds the browser's lock on the saves: there the
    // file system is the tab's own and flock cannot see the other tab.
    if (!fromEnvironment("PLUMTREL_DATA_IN_USE").empty())
        return refuseSaving();
    std::error_code error;
    const auto key = std::filesystem::canonical(folder_, error).string();
    if (error)
        return true;  // no folder yet: the first write creates it and takes the lock
    if (auto held = heldLocks().find(key); held != heldLocks().end()) {
        ++held->second.users;
        lockKey_ = key;
        return true;
    }
    const int fd = ::open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;  // no game can lock the folder: the writes will tell
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        heldLocks()[key] = {fd, 1};
        lockKey_ = key;
        return true;
    }
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(fd);
    return heldByAnother ? refuseSaving() : true;
}

bool DataFolder::refuseSaving() {
    saving_ = false;
    if (log_ != nullptr) {
        log_->write("the game is open elsewhere on this data folder (" + folder_.string() +
                    "); playing without saving");
    }
    return false;
}

void DataFolder::finishInterruptedChange() {
    const auto text = read(journalName);
    if (!text)
        return;
    const auto files = saveJournal::parse(*text);
    bool finished = files.has_value();
    for (const auto& [name, content] : files.value_or(saveJournal::Files{}))
        finished = writeFileAtomically(fileFor(name), content) && finished;
    if (finished) {
        std::error_code error;
        std::filesystem::remove(fileFor(journalName), error);
        finished = !error && syncFolder(folder_);
    }
    if (log_ == nullptr)
        return;
    if (finished) {
        log_->write("an interrupted save was finished from " + std::string(journalName));
    } else if (!files) {
        const auto moved = setAside(journalName);
        log_->write("the save journal is damaged; " +
                    (moved ? "set aside as " + moved->filename().string() : "left as it is"));
    } else {
        log_->write("an interrupted save could not be finished from " + std::string(journalName));
    }
}

DataFolder::Change::Change(DataFolder& folder) : folder_(folder) {
    ++folder_.openChanges_;
}

DataFolder::Change::~Change() {
    end(/*wait=*/false);
}

bool DataFolder::Change::commit() {
    return end(/*wait=*/true);
}

bool DataFolder::Change::end(bool wait) {
    if (!std::exchange(open_, false))
        return true;
    return --folder_.openChanges_ > 0 ||
           folder_.save(std::exchange(folder_.held_, {}), /*reportFailure=*/true, wait);
}

bool DataFolder::prepareFolder() {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    return !error && takeLock();
}

bool DataFolder::save(Files files, bool reportFailure, bool wait) {
    if (files.empty())
        return true;
    Handed handed{{}, reportFailure};
    for (const auto& file : files)
        handed.files.push_back(file.first);
    if (!prepareFolder()) {
        noteWritten(handed, false);
        return false;
    }
    const std::uint64_t number = writer_.hand(files);
    for (auto& [name, text] : files)
        waiting_.insert_or_assign(name, Waiting{number, std::move(text)});
    handed_.emplace(number, std::move(handed));
    if (wait)
        writer_.writeAll();
    return reportWritten(number);
}

void DataFolder::reportWritten() {
    reportWritten(0);
}

void DataFolder::flush() {
    writer_.writeAll();
    reportWritten();
}

// Whether the save numbered `save` reached the disk, when it is among those reported; a save
// still being written counts as taken.
bool DataFolder::reportWritten(std::uint64_t save) {
    bool stored = true;
    for (const SaveWriter::Result& result : writer_.takeResults()) {
        auto handed = handed_.extract(result.save);
        if (handed.empty())
            continue;
        for (const std::string& name : handed.mapped().files) {
            const auto waiting = waiting_.find(name);
            if (waiting != waiting_.end() && waiting->second.save == result.save)
                waiting_.erase(waiting);  // read from the disk again, or from a later save
        }
        noteWritten(handed.mapped(), result.stored);
        if (result.save == save)
            stored = result.stored;
    }
    return stored;
}

void DataFolder::noteWritten(const Handed& handed, bool stored) {
    std::string names;
    for (const std::string& name : handed.files) {
        names.append(names.empty() ? "" : ", ").append(name);
        if (stored) {
            failed_.erase(name);
        } else {
            failed_.insert(name);
        }
    }
    if (stored) {
        notifyWritten();
    } else if (handed.reportFailure && log_ != nullptr) {
        log_->write("a save could not be written: " + names);
    }
}

// The writer's thread: only the folder's path, which never changes, is read here.
bool DataFolder::store(const Files& files) const {
    if (files.size() == 1)
        return writeFileAtomically(fileFor(files.begin()->first), files.begin()->second);
    if (!writeFileAtomically(fileFor(journalName), saveJournal::text(files)))
        return false;
    // The journal is on the disk: the files follow, with one sync of the folder for them all.
    bool applied = true;
    for (const auto& [name, content] : files)
        applied = writeFileAtomically(fileFor(name), content, FolderSync::Later) && applied;
    // A file that could not be replaced keeps the journal, for the next start to finish.
    if (!syncFolder(folder_) || !applied)
        return false;
    // The next write's sync of the folder makes the removal durable; a journal that a power
    // cut brings back before that only writes the same texts again.
    std::error_code error;
    std::filesystem::remove(fileFor(journalName), error);
    return !error;
}

void DataFolder::notifyWritten() {
    if (written_)
        written_();
}

void DataFolder::removeLeftoverTemporaryFiles() {
    flush();
    std::error_code error;
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const auto writer = writerOfTemporaryFile(entry.path().filename().string());
        if (writer && entry.is_regular_file(error) && !writerStillRuns(*writer)) {
            leftovers.push_back(entry.path());
        }
    }
    for (const auto& leftover : leftovers) {
        std::filesystem::remove(leftover, error);
    }
}

std::filesystem::path DataFolder::defaultFolder() {
    if (auto chosen = fromEnvironment("PLUMTREL_DATA_DIR"); !chosen.empty()) {
        return chosen;
    }
    // Relative values of XDG_DATA_HOME are invalid and ignored, as the XDG rules ask.
    if (auto dataHome = fromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "plumtrel";
    }
    if (auto home = fromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "plumtrel";
    }
    return "plumtrel-data";
}

bool DataFolder::exists(std::string_view name) const {
    std::error_code error;
    // symlink_status looks at the entry itself, never at what a link points to.
    return isPlainName(name) &&
           (held_.count(name) != 0 || waiting_.count(name) != 0 ||
            std::filesystem::exists(std::filesystem::symlink_status(fileFor(name), error)));
}

std::optional<std::string> DataFolder::read(std::string_view name, std::string* why) const {
    if (const auto held = held_.find(name); held != held_.end()) {
        return held->second;
    }
    if (const auto waiting = waiting_.find(name); waiting != waiting_.end()) {
        return waiting->second.text;
    }
    if (!isPlainName(name)) {
        if (why != nullptr) {
            *why = "is not a name inside the data folder";
        }
        return std::nullopt;
    }
    return readWholeFile(fileFor(name), {kLargestFile, /*followLinks=*/false}, why);
}

bool DataFolder::write(std::string_view name, std::string_view text) {
    if (!isPlainName(name) || !saving_) {
        return false;
    }
    if (openChanges_ > 0) {
        held_.insert_or_assign(std::string(name), std::string(text));
        return true;
    }
    // At once the caller hears of a failure itself; later, only the log can tell.
    return save({{std::string(name), std::string(text)}},
                /*reportFailure=*/saveMode() != SaveMode::AtOnce, /*wait=*/false);
}

// Only the game that holds the folder's lock moves or writes files in it, so a name found
// free stays free until the rename or the write takes it.
std::optional<std::filesystem::path> DataFolder::setAside(std::string_view name) {
    flush();
    if (!saving_ || !exists(name)) {
        return std::nullopt;
    }
    const auto file = fileFor(name);
    for (int attempt = 1; attempt <= kDamagedNames; ++attempt) {
        const auto damaged = damagedFileFor(file, attempt);
        if (isFree(damaged) && std::rename(file.c_str(), damaged.c_str()) == 0) {
            // The damaged text is kept under its new name either way; syncing only makes that
            // durable.
            syncFolder(folder_);
            notifyWritten();
            return damaged;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> DataFolder::keepCopy(std::string_view name,
                                                          std::string_view text) {
    if (!isPlainName(name) || !saving_) {
        return std::nullopt;
    }
    flush();
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const auto file = fileFor(name);
    for (int attempt = 1; attempt <= kDamagedNames && !error && takeLock(); ++attempt) {
        const auto copy = damagedFileFor(file, attempt);
        if (isFree(copy) && writeFileAtomically(copy, text)) {
            notifyWritten();
            return copy;
        }
    }
    return std::nullopt;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view text,
                         FolderSync sync) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const auto temporary = temporaryFileFor(file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool stored = writeAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!stored || !closed || std::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return sync == FolderSync::Later || syncFolder(folder);
}

}  // namespace platform
