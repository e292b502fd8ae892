#pragma once
#include <cstdint>

namespace platform {

// Engine time. Game time advances by the frame duration times the time scale, so a time
// scale of 0 freezes game time, timed sequences, tweens and physics; engine time always runs.
class Time {
  public:
    static constexpr double kFrame60 = 1.0 / 60.0;  // the fixed frame of the deterministic clock

    double time() const { return time_; }              // game time since start, seconds
    double unscaledTime() const { return unscaled_; }  // engine time since start, seconds
    double deltaTime() const { return delta_; }        // game time of this frame
    double unscaledDeltaTime() const { return unscaledDelta_; }
    std::uint64_t frameCount() const { return frame_; }  // frames ticked so far
    double timeScale() const { return scale_; }
    void setTimeScale(double scale) { scale_ = scale < 0.0 ? 0.0 : scale; }
    int targetFrameRate() const { return targetFps_; }
    void setTargetFrameRate(int fps) { targetFps_ = fps; }
    double fixedDeltaTime() const { return fixedDelta_; }  // physics step, seconds
    void setFixedDeltaTime(double seconds) { fixedDelta_ = seconds; }

    // Advances the clock by one frame of `frameSeconds` of engine time.
    void advance(double frameSeconds);

  private:
    double time_ = 0.0;
    double unscaled_ = 0.0;
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    std::uint64_t frame_ = 0;
    double scale_ = 1.0;
    int targetFps_ = 60;
    double fixedDelta_ = kFrame60;
};

inline void Time::advance(double frameSeconds) {
    ++frame_;
    unscaledDelta_ = frameSeconds;
    unscaled_ += frameSeconds;
    delta_ = frameSeconds * scale_;
    time_ += delta_;
}

}  // namespace platform
