#include "platform/world/ParticleSystem.hpp"

#include <algorithm>  // Required for: std::max

#include "platform/core/Engine.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {

void ParticleSystem::play() {
    // A one-off burst is left out for a player who asked for less motion; a looping effect
    // (the ground's dust) is part of the scenery and stays.
    if (!loop && engine().tweens().reducedMotion())
        return;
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
