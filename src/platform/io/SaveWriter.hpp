#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/SaveMode.hpp"

namespace platform {

// Writes the data folder's saves one at a time, in the order they are handed over. Each save
// is a whole snapshot of the files it replaces, so a later save never waits on an earlier one's
// texts changing; how one is written (one atomic write, or the journal) is the store's.
class SaveWriter {
  public:
    using Files = std::map<std::string, std::string, std::less<>>;  // name to text
    // Writes one save; whether all of it reached the disk. In the background it runs on the
    // writer's thread: it may touch nothing the main thread changes.
    using Store = std::function<bool(const Files&)>;
    struct Result {
        std::uint64_t save = 0;  // the number hand gave it
        bool stored = false;     // every file reached the disk
    };

    // In the background the thread starts here; where it cannot start, the saves are made at
    // once (mode() tells).
    SaveWriter(Store store, SaveMode mode);
    // Writes every save still waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    SaveMode mode() const { return mode_; }
    // Queues a save and gives its number, counted from 1; at once it is written before this
    // returns.
    std::uint64_t hand(Files files);
    // The results of the saves written since the last call, in the order they were handed.
    std::vector<Result> takeResults();
    // Returns when every save handed so far has been written (held ones are written now).
    void writeAll();

  private:
    struct Save {
        std::uint64_t number;  // its place in the order
        Files files;           // what it writes
    };

    void work();
    void write(const Save& save);  // stores it and keeps its result; the lock not held

    Store store_;                      // writes one save
    SaveMode mode_;                    // when the saves are written
    std::mutex mutex_;                 // guards everything below
    std::condition_variable changed_;  // a save was handed or written, or the end was asked
    std::deque<Save> waiting_;         // handed, not yet begun, oldest first
    std::vector<Result> results_;      // written, not yet taken
    std::uint64_t handed_ = 0;         // the number of the last save handed
    std::uint64_t written_ = 0;        // the number of the last save written
    bool ending_ = false;              // the destructor asked the thread to end
    std::thread thread_;               // the writer in the background; started last, joined first
};

}  // namespace platform
