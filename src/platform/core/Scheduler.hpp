#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/Sequence.hpp"

namespace platform {

class Component;
class Time;

// Owns every running timed sequence and delayed call. Sequences advance in the sequence pass
// of each frame (after the per-frame updates) and in the end-of-frame pass; a sequence that is
// stopped, or whose owner is stopped or destroyed, is never resumed again.
class Scheduler {
  public:
    explicit Scheduler(const Time& time);
    ~Scheduler();

    // Starts `sequence` for `owner`: its first step runs at once, up to its first wait. A
    // sequence written as a member of another component (`subject`) also stops when that
    // component is destroyed, so it never runs on a freed object.
    SequenceHandle start(Component* owner, Sequence sequence, const Component* subject = nullptr);
    // Calls `call` after `delaySeconds` of game time, on behalf of `owner`.
    SequenceHandle schedule(Component* owner, double delaySeconds, std::function<void()> call);

    bool running(SequenceHandle handle) const;
    // Stops one sequence (only if it belongs to `owner`, when an owner is given).
    void stop(SequenceHandle handle, const Component* owner = nullptr);
    // Stops every sequence owned by `owner`; with `asSubject` also those it is the subject of.
    void stopAll(const Component* owner, bool asSubject = false);
    // Stops every sequence and delayed call owned by, or a member of, one of `components`.
    void stopAll(const std::unordered_set<const Component*>& components);
    // A waitUntil condition that holds once `handle` has finished or was stopped.
    std::function<bool()> finished(SequenceHandle handle) const;

    void runSequencePass();
    // Records the frame and time at which a sequence suspends (called by its wait step).
    void noteSuspension(Sequence::promise_type& promise, double seconds) const;
    void runEndOfFramePass();
    std::size_t count() const;

  private:
    struct Entry;
    Entry* find(SequenceHandle handle) const;
    void resume(Entry& entry);
    void sweep();

    const Time& time_;                             // game time and frame counter
    std::vector<std::unique_ptr<Entry>> entries_;  // in start order
    std::uint64_t nextId_ = 1;                     // id of the next sequence
    int passDepth_ = 0;                            // >0 while a pass walks the entries
};

}  // namespace platform
