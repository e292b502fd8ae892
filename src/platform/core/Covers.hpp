#pragma once
#include <cstdint>     // Required for: std::uint64_t
#include <functional>  // Required for: std::function
#include <string>
#include <vector>

namespace platform {

class Input;
class Time;

// Whatever covers the game while it stands still: an advertisement, a dialog, an SDK that
// hides the game, or a caller waiting for one of them to open. One count owns the time scale:
// the first cover sets it to 0 and only the last one to close gives back the scale it found,
// so closing one cover never restarts time under another. While any cover is up the game's
// typed characters and keys are taken away; the back key goes to the topmost cover that
// answers it (and nowhere else). Presses reach a cover through its own interface, which
// is drawn above the game's.
class Covers {
  public:
    using Id = std::uint64_t;  // 0: no cover

    struct Cover {
        std::string kind;                     // shown to the scripted mode; empty: not visible
        std::function<double()> secondsLeft;  // until it can close or closes (optional)
        std::function<void()> onBack;         // what the back key does under it (optional)
    };

    explicit Covers(Time& time) : time_(time) {}

    Id open(Cover cover);
    void close(Id id);  // an id that is closed already, or 0, is ignored
    bool covered() const { return !open_.empty(); }
    // The topmost visible cover, or null.
    const Cover* top() const;

    // Called by the engine once the frame's input is current.
    void takeInput(Input& input);

    // What a press of a cover's button sounds like: the game's click, set by its sound.
    std::function<void()> pressSound;
    void buttonPressed() const {
        if (pressSound)
            pressSound();
    }

  private:
    struct Entry {
        Id id;
        Cover cover;
    };

    Time& time_;                // whose scale the covers own
    std::vector<Entry> open_;   // in opening order, the newest last
    Id nextId_ = 1;             // id of the next cover
    double scaleBefore_ = 1.0;  // the time scale found by the first cover
};

}  // namespace platform
