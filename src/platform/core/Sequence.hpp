#pragma once
#include <cstdint>     // Required for: std::uint64_t
#include <exception>   // Required for: std::exception_ptr
#include <functional>  // Required for: std::function (waitUntil predicates)
#include <utility>     // Required for: std::exchange

#include "platform/core/Coroutine.hpp"

namespace platform {

class Scheduler;

// How a suspended sequence wants to be resumed.
enum class WaitKind { Seconds, RealSeconds, NextFrame, EndOfFrame, Until };

// A timed sequence: a coroutine of the game that waits between its steps, owned by the
// component that started it. Write it as a member function returning Sequence and use
// `co_await wait(0.5)`, `co_await nextFrame()`, `co_await endOfFrame()` or
// `co_await waitFor(handle)` between the steps.
class Sequence {
  public:
    struct promise_type {
        Scheduler* scheduler = nullptr;           // set when the sequence is started
        WaitKind waitKind = WaitKind::NextFrame;  // what the sequence waits for
        double resumeAt = 0.0;                    // time at which a Seconds/RealSeconds wait ends
        std::uint64_t suspendedFrame = 0;         // frame in which the sequence last suspended
        std::function<bool()> until;              // condition of an Until wait
        std::exception_ptr error;                 // an exception thrown by a step

        Sequence get_return_object() {
            return Sequence(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;  // the coroutine until a scheduler takes it
};

// Identifies a started sequence; a default handle refers to none.
struct SequenceHandle {
    std::uint64_t id = 0;  // 0: no sequence
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

// Awaitable steps. Each records its wait on the sequence's promise; the scheduler resumes the
// sequence in a later pass.
struct WaitStep {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (frozen while the time scale is 0). A wait always lasts at
// least until the next frame.
inline WaitStep wait(double seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
// Waits `seconds` of engine time, which runs on while the time scale is 0: for whatever
// covers a frozen game (an advertisement, a dialog) and must still move.
inline WaitStep waitRealtime(double seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
// Waits one frame.
inline WaitStep nextFrame() {
    return {WaitKind::NextFrame, 0.0, {}};
}
// Waits until the end of the current frame, after tweens and physics.
inline WaitStep endOfFrame() {
    return {WaitKind::EndOfFrame, 0.0, {}};
}
// Waits until `condition` holds; checked once per frame.
inline WaitStep waitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0.0, std::move(condition)};
}

}  // namespace platform
