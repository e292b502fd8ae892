#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Object;
}

namespace plumtrel {

// Starts a chosen level straight away, the way the menu's play button will: it selects the
// level, lays out its course and starts play without the countdown. When the run is over it
// offers a retry, which plays the level again from the start.
class LevelLauncher : public platform::Behaviour<LevelLauncher> {
  public:
    int level = 1;                            // global level number, 1 to 80
    platform::Object* retryButton = nullptr;  // shown once the run has ended
    double retryDelay = 2.5;                  // seconds between the end of a run and the offer

    void start() override;
    void update() override;

  private:
    platform::Sequence launch();
    platform::Sequence offerRetry();
    bool runEnded() const;

    bool offered_ = false;  // the retry offer is on its way or shown
};

}  // namespace plumtrel
