#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace platform {

// Makes clips one after another on a thread of its own, so that synthesising them does not
// hold the frames. The recipes must not touch the engine; the main thread takes the finished
// clips at a frame boundary (Audio::update), or asks for one at once when it is first needed.
class ClipWorker {
  public:
    using Recipe = std::function<AudioClip()>;

    // Starts the thread; throws std::system_error where threads cannot be started.
    ClipWorker();
    // Drops the recipes not yet begun and waits for the one being made.
    ~ClipWorker();
    ClipWorker(const ClipWorker&) = delete;
    ClipWorker& operator=(const ClipWorker&) = delete;

    // Queues `make` for the clip `name`; recipes are made in the order they were added.
    void add(std::string name, Recipe make);
    // The clips finished since the last call, in the order they were finished.
    std::vector<AudioClip> takeFinished();
    // The clip `name` now, for its first use: made on the calling thread when the worker has
    // not begun it, else waited for. Nothing when `name` was never queued or already taken.
    std::optional<AudioClip> finishNow(std::string_view name);
    // Waits until every queued recipe has been made (tests use it to be deterministic).
    void waitUntilIdle();

  private:
    struct Job {
        std::string name;  // the clip it makes
        Recipe make;       // how
    };

    void work();

    std::mutex mutex_;                 // guards everything below
    std::condition_variable changed_;  // a job was queued or finished, or stop was asked
    std::deque<Job> queue_;            // not yet begun, oldest first
    std::string making_;               // name of the job the worker is making, empty if none
    std::vector<AudioClip> finished_;  // made, not yet taken
    bool stopping_ = false;            // the destructor asked the worker to end
    std::thread thread_;               // the worker; started last, joined first
};

}  // namespace platform
