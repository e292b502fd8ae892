#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// Opens the game scene where the command line asks: on the menu, or straight into a chosen
// level the way the menu's START does, without the menu: it selects the level, lays out its
// course in its world's colours, shows the level's display and runs the countdown, and one
// second later sets the bird flying and deals the first hand. The end of the run leads on
// through the result panel and the end card, and the menu button back to the menu.
class LevelLauncher : public platform::Behaviour<LevelLauncher> {
  public:
    static constexpr int kMenu = 0;  // `level` that opens on the menu

    int level = kMenu;  // global level number, 1 to 80, or kMenu

    void start() override;
};

}  // namespace plumtrel
