#pragma once
// Plain C++ (no emscripten), so that the native tests can check it.

namespace platform {

// When the page copies its data folder to the browser's storage: once after each frame in
// which files were written, never while an earlier copy is still running (a write during a
// copy is taken by the next one, started as soon as the running one ends).
class SyncSchedule {
  public:
    // A file was written or set aside.
    void written() { pending_ = true; }
    // At the end of a frame: whether to start a copy now (the caller then starts it).
    bool startNow() {
        if (!pending_ || running_)
            return false;
        pending_ = false;
        running_ = true;
        return true;
    }
    // The running copy has ended, well or not; a failed one is tried again after the next frame.
    void finished(bool succeeded) {
        running_ = false;
        if (!succeeded)
            pending_ = true;
    }
    bool running() const { return running_; }

  private:
    bool pending_ = false;  // written since the last copy started
    bool running_ = false;  // a copy has started and not yet ended
};

}  // namespace platform
