#include "platform/world/ParticleSystem.hpp"

#include <algorithm>  // Required for: std::max

#include "platform/core/Engine.hpp"

namespace platform {

void ParticleSystem::play() {
    // Every play starts a fresh burst, even over one that is still running.
    playing_ = true;
    time_ = 0.0f;
}

void ParticleSystem::start() {
    if (playOnStart)
        play();
}

void ParticleSystem::update() {
    if (!playing_)
        return;
    time_ += static_cast<float>(engine().time().deltaTime()) * std::max(0.0f, simulationSpeed);
    if (!loop && time_ >= duration) {
        time_ = duration;
        playing_ = false;
    }
}

}  // namespace platform
