#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace plumtrel {

// The owner of the level list: builds its 80 cells and chooses which level it selects, the
// next one to play when the game starts and the one just played on the way back to the menu.
class Example02Scene : public platform::Behaviour<Example02Scene> {
  public:
    static Example02Scene* instance;  // the scene's level list owner

    static constexpr double kSnapDelay = 0.25;  // seconds from the rebuild to the selection

    int max = 0;  // set to 8 by makeCells

    // Rebuilds the 80 cells; 0.25 s later selects the next level to play (highest 1) or the
    // level just played (highest 0).
    void makeCells(int highest);
    void snapToCurrent();  // the level being played
    void snapToHighest();  // the level after the highest completed one
    // Shows the level at once and drops a selection still waiting (a level started directly).
    void showLevel(int level);

    void created() override;
    void update() override;
    void onDestroy() override;

  private:
    platform::Sequence snapAfterDelay(int highest);

    platform::SequenceHandle pendingSnap_;  // the selection after a rebuild
};

}  // namespace plumtrel
