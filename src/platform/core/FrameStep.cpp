/*
 * Calls the optional hook, then ticks the engine with a fixed or bounded duration.
 */
#include "platform/core/FrameStep.hpp"

#include <algorithm>  // Required for: std::clamp

#include "platform/core/Engine.hpp"

namespace platform {

FrameStep::FrameStep(Engine& engine, bool deterministicClock)
    : engine_(engine), deterministic_(deterministicClock) {}

void FrameStep::operator()(double elapsedSeconds) {
    if (beforeTick_)
        beforeTick_();
    // A 0.5 s stall becomes 1/15 s, and a negative time becomes 0.
    engine_.tick(deterministic_ ? Time::kFrame60 : std::clamp(elapsedSeconds, 0.0, kLongestFrame));
}

}  // namespace platform
