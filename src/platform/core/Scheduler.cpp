/*
 * Runs timed coroutines and delayed calls from one list of entries, walked by a sequence pass and
 * an end-of-frame pass. start() runs a coroutine to its first wait; each wait goes through
 * await_suspend() to noteSuspension(), which stamps the promise, and a pass compares that stamp
 * with the clock before it calls resume(). Stopping or finishing only flags an entry: sweep()
 * frees it when passDepth_ is 0, so no index shifts under a pass that is walking the list.
 */
#include "platform/core/Scheduler.hpp"

#include <algorithm>  // Required for: std::erase_if, std::any_of
#include <cassert>

#include "platform/core/Time.hpp"

namespace platform {
namespace {
// Game time is a sum of frame durations; a wait ends on the frame that reaches it within this.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

struct Scheduler::Entry {
    std::uint64_t id = 0;                // handle id
    const Component* owner = nullptr;    // the component that started it
    const Component* subject = nullptr;  // the component whose member the sequence is
    Sequence::Handle coroutine;          // the sequence, or empty for a delayed call
    std::function<void()> call;          // the delayed call, or empty for a sequence
    double callAt = 0.0;                 // game time of the delayed call
    std::uint64_t startedFrame = 0;      // frame in which a delayed call was scheduled
    bool running = false;                // a step is executing right now
    bool stopped = false;                // stopped from outside
    bool done = false;                   // finished
};

// Each wait replaces the whole record of the previous one. The kind must be stored before
// noteSuspension(), which picks its clock by it.
void WaitStep::await_suspend(Sequence::Handle handle) {
    auto& promise = handle.promise();
    promise.waitKind = kind;
    promise.until = std::move(until);
    promise.suspendedFrame = 0;
    promise.resumeAt = 0.0;
    if (promise.scheduler != nullptr)
        promise.scheduler->noteSuspension(promise, seconds);
}

Scheduler::Scheduler(const Time& time) : time_(time) {}

Scheduler::~Scheduler() {
    for (auto& entry : entries_) {
        if (entry->coroutine)
            entry->coroutine.destroy();
    }
}

// A wait of 0.5 begun at game time 2.0 gets resumeAt 2.5. Only the two kinds that wait for seconds
// have their resumeAt read by a pass.
void Scheduler::noteSuspension(Sequence::promise_type& promise, double seconds) const {
    promise.suspendedFrame = time_.frameCount();
    const double now =
        promise.waitKind == WaitKind::RealSeconds ? time_.unscaledTime() : time_.time();
    promise.resumeAt = now + seconds;
}

SequenceHandle Scheduler::start(Component* owner, Sequence sequence, const Component* subject) {
    Sequence::Handle coroutine = sequence.release();
    if (!coroutine)
        return {};
    // Set before the first resume, because the first co_await already reaches the clock through
    // it.
    coroutine.promise().scheduler = this;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->subject = subject;
    entry->coroutine = coroutine;
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    resume(ref);
    return {ref.id};
}

SequenceHandle Scheduler::schedule(Component* owner, double delaySeconds,
                                   std::function<void()> call) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->call = std::move(call);
    entry->callAt = time_.time() + delaySeconds;
    // Keeps even a zero delay out of the current frame: scheduled in frame 10, the call runs in
    // frame 11 at the earliest.
    entry->startedFrame = time_.frameCount();
    SequenceHandle handle{entry->id};
    entries_.push_back(std::move(entry));
    return handle;
}

// Ids start at 1, so a default handle finds nothing. A finished or stopped entry is still found
// until it is swept, hence the flag checks in running().
Scheduler::Entry* Scheduler::find(SequenceHandle handle) const {
    for (const auto& entry : entries_) {
        if (entry->id == handle.id)
            return entry.get();
    }
    return nullptr;
}

bool Scheduler::running(SequenceHandle handle) const {
    const Entry* entry = find(handle);
    return entry != nullptr && !entry->done && !entry->stopped;
}

void Scheduler::stop(SequenceHandle handle, const Component* owner) {
    Entry* entry = find(handle);
    if (entry == nullptr || (owner != nullptr && entry->owner != owner))
        return;
    entry->stopped = true;
    sweep();
}

void Scheduler::stopAll(const Component* owner, bool asSubject) {
    for (auto& entry : entries_) {
        if (entry->owner == owner || (asSubject && entry->subject == owner))
            entry->stopped = true;
    }
    sweep();
}

void Scheduler::stopAll(const std::unordered_set<const Component*>& components) {
    for (auto& entry : entries_) {
        if (components.count(entry->owner) != 0 || components.count(entry->subject) != 0)
            entry->stopped = true;
    }
    sweep();
}

// The condition keeps a pointer to this scheduler and must not outlive it. An unknown or already
// swept handle counts as finished.
std::function<bool()> Scheduler::finished(SequenceHandle handle) const {
    return [this, handle] { return !running(handle); };
}

std::size_t Scheduler::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](auto& e) { return !e->done && !e->stopped; }));
}

// While the step runs, passDepth_ is above 0, so a step that stops its own sequence only flags it;
// the coroutine is not destroyed while it executes.
void Scheduler::resume(Entry& entry) {
    ++passDepth_;
    entry.running = true;
    if (entry.coroutine) {
        entry.coroutine.resume();
        if (entry.coroutine.done())
            entry.done = true;
    } else {
        entry.call();
        entry.done = true;
    }
    entry.running = false;
    --passDepth_;
    if (entry.coroutine && entry.coroutine.promise().error) {
        // Taken out of the promise first, because sweep() may destroy the coroutine frame that
        // holds it.
        std::exception_ptr error = std::exchange(entry.coroutine.promise().error, {});
        entry.done = true;
        sweep();
        std::rethrow_exception(error);
    }
}

void Scheduler::runSequencePass() {
    const std::uint64_t frame = time_.frameCount();
    const double now = time_.time();
    ++passDepth_;
    const std::size_t count = entries_.size();  // sequences started during the pass wait
    for (std::size_t i = 0; i < count; ++i) {
        // Entries are held by pointer, so this reference stays valid when a step starts another
        // sequence and the vector grows.
        Entry& entry = *entries_[i];
        if (entry.done || entry.stopped || entry.running)
            continue;
        if (!entry.coroutine) {
            if (entry.startedFrame < frame && now + kTimeEpsilon >= entry.callAt)
                resume(entry);
            continue;
        }
        auto& promise = entry.coroutine.promise();
        // Already suspended in this frame, so even wait(0) holds until the next one.
        if (promise.suspendedFrame >= frame)
            continue;
        bool due = false;
        switch (promise.waitKind) {
            case WaitKind::Seconds:
                // With resumeAt 0.5, a clock that rounding left at 0.49999995 is already due.
                due = now + kTimeEpsilon >= promise.resumeAt;
                break;
            case WaitKind::RealSeconds:
                due = time_.unscaledTime() + kTimeEpsilon >= promise.resumeAt;
                break;
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::Until:
                due = !promise.until || promise.until();
                break;
            case WaitKind::EndOfFrame:
                break;
        }
        if (due)
            resume(entry);
    }
    --passDepth_;
    sweep();
}

void Scheduler::runEndOfFramePass() {
    ++passDepth_;
    const std::size_t count = entries_.size();  // sequences started in this pass wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.done || entry.stopped || entry.running || !entry.coroutine)
            continue;
        // There is no frame check, so a sequence that reached endOfFrame() earlier in this frame
        // goes on now. One that asks again during this pass waits for the next.
        if (entry.coroutine.promise().waitKind != WaitKind::EndOfFrame)
            continue;
        resume(entry);
    }
    --passDepth_;
    sweep();
}

void Scheduler::sweep() {
    if (passDepth_ > 0)
        return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) {
        if (entry->running || !(entry->done || entry->stopped))
            return false;
        // The handle does not own the coroutine frame, so erasing the entry alone would leak it.
        if (entry->coroutine)
            entry->coroutine.destroy();
        return true;
    });
}

}  // namespace platform
