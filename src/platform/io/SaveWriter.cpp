/*
 * Numbers each save and runs the store callback on it, on the caller's thread or on a worker.
 * Unless saves are made at once, hand queues them and work or writeAll takes them from the front;
 * write then stores the files and adds the result that takeResults empties. The queue, results and
 * counters are shared under mutex_, which is released while the store runs, so a slow disk does
 * not block hand.
 */
#include "platform/io/SaveWriter.hpp"

#include <system_error>  // Required for: std::system_error (no thread)
#include <utility>       // Required for: std::move, std::exchange

#include "platform/core/Threads.hpp"

namespace platform {

SaveWriter::SaveWriter(Store store, SaveMode mode) : store_(std::move(store)), mode_(mode) {
    if (mode_ != SaveMode::InBackground)
        return;
    if (!kBuildHasThreads) {
        mode_ = SaveMode::AtOnce;
        return;
    }
    try {
        thread_ = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        mode_ = SaveMode::AtOnce;
    }
}

SaveWriter::~SaveWriter() {
    // Comes before ending_ is set, and also covers held saves, which have no thread to write them.
    writeAll();
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::uint64_t SaveWriter::hand(Files files) {
    std::unique_lock lock(mutex_);
    Save save{++handed_, std::move(files)};
    const std::uint64_t number = save.number;
    if (mode_ == SaveMode::AtOnce) {
        lock.unlock();
        write(save);
        return number;
    }
    waiting_.push_back(std::move(save));
    lock.unlock();
    changed_.notify_all();
    return number;
}

std::vector<SaveWriter::Result> SaveWriter::takeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void SaveWriter::writeAll() {
    std::unique_lock lock(mutex_);
    if (mode_ == SaveMode::InBackground) {
        // An empty queue would not be enough, since the worker removes a save before storing it.
        // With 3 handed and 2 written, this still waits.
        changed_.wait(lock, [&] { return written_ == handed_; });
        return;
    }
    while (!waiting_.empty()) {  // held saves: written here, on the thread that asks
        const Save save = std::move(waiting_.front());
        waiting_.pop_front();
        // write locks mutex_ itself, and a std::mutex cannot be locked twice by one thread.
        lock.unlock();
        write(save);
        lock.lock();
    }
}

void SaveWriter::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;  // asked to end, and nothing is left to write
        const Save save = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        write(save);
        lock.lock();
    }
}

void SaveWriter::write(const Save& save) {
    const bool stored = store_(save.files);
    {
        std::lock_guard lock(mutex_);
        results_.push_back({save.number, stored});
        written_ = save.number;
    }
    changed_.notify_all();
}

}  // namespace platform
