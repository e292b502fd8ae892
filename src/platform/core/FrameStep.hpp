#pragma once
#include <functional>

namespace platform {

class Engine;

// One frame of the game, the same on every platform: the hook that feeds scripted input,
// then the engine's tick. The platform owns the loop around it: the desktop calls it from its
// window loop, the browser from its animation frames, tests frame by frame.
class FrameStep {
  public:
    static constexpr double kLongestFrame = 1.0 / 15.0;  // a stall does not become one giant step

    // On the deterministic clock every frame lasts exactly 1/60 s, whatever time has passed.
    FrameStep(Engine& engine, bool deterministicClock);

    // Replaces the hook called before every tick (a script feeding its commands).
    void setBeforeTick(std::function<void()> hook) { beforeTick_ = std::move(hook); }

    // Runs one frame; `elapsedSeconds` is the real time since the previous one (clamped to
    // 0..kLongestFrame, and ignored on the deterministic clock).
    void operator()(double elapsedSeconds);

  private:
    Engine& engine_;                    // the game
    bool deterministic_;                // whether frames are exactly 1/60 s
    std::function<void()> beforeTick_;  // scripted input, empty when nothing feeds it
};

}  // namespace platform
