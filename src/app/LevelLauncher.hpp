#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace plumtrel {

// Starts a chosen level the way the menu's play button will: it selects the level, lays out
// its course in its world's colours, shows the level's display and runs the countdown, and
// one second later sets the bird flying and deals the first hand. The end of the run leads on
// through the result panel and the end card.
class LevelLauncher : public platform::Behaviour<LevelLauncher> {
  public:
    int level = 1;  // global level number, 1 to 80

    void start() override;

  private:
    platform::Sequence launch();
};

}  // namespace plumtrel
