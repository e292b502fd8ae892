/*
 * Runs clip recipes on a worker thread and hands the results back to callers. A job the worker
 * takes moves from queue_ through making_ to finished_, each move under mutex_, so a caller
 * holding the lock never catches it in between. Recipes run with the lock released, so adding or
 * collecting clips does not wait for a synthesis.
 */
#include "platform/audio/ClipWorker.hpp"

#include <algorithm>  // Required for: std::find_if
#include <utility>    // Required for: std::move

namespace platform {

ClipWorker::ClipWorker() : thread_([this] { work(); }) {}

ClipWorker::~ClipWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void ClipWorker::add(std::string name, Recipe make) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(name), std::move(make)});
    }
    // The worker and waiting callers share changed_, so waking just one thread could pick a caller
    // and leave the worker asleep.
    changed_.notify_all();
}

std::vector<AudioClip> ClipWorker::takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

std::optional<AudioClip> ClipWorker::finishNow(std::string_view name) {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(),
                               [&](const Job& job) { return job.name == name; });
    if (queued != queue_.end()) {
        Recipe make = std::move(queued->make);
        queue_.erase(queued);
        // The job has left the queue, so the worker cannot make it a second time; this clip goes
        // straight to the caller and never enters finished_.
        lock.unlock();
        AudioClip clip = make();
        clip.name = name;
        return clip;
    }
    // Passes at once unless the worker is on this very clip. The worker clears making_ and stores
    // the clip under one lock, so the search below finds it.
    changed_.wait(lock, [&] { return making_ != name; });
    auto done = std::find_if(finished_.begin(), finished_.end(),
                             [&](const AudioClip& clip) { return clip.name == name; });
    if (done == finished_.end())
        return std::nullopt;
    AudioClip clip = std::move(*done);
    finished_.erase(done);
    return clip;
}

void ClipWorker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.empty() && making_.empty(); });
}

void ClipWorker::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        making_ = job.name;
        lock.unlock();
        AudioClip clip = job.make();
        clip.name = job.name;
        lock.lock();
        making_.clear();
        finished_.push_back(std::move(clip));
        changed_.notify_all();
    }
}

}  // namespace platform
