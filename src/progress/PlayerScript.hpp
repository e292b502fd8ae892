#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Object;
}

namespace plumtrel {

// The player's progress and the menu's selection. This version holds the selection that the
// board and the course read and shows the tile slots of the selected world; the stars file,
// coins, skins and the menu lists follow with the progress screens.
class PlayerScript : public platform::Behaviour<PlayerScript> {
  public:
    static PlayerScript* instance;  // the progress component of the scene

    int highestLevel = 0;    // highest level completed with at least one star (0: new player)
    int selectedLevel = 1;   // selected level, global and 1-based
    int selectedWorld = 1;   // selected world, 1-based
    float scaleSize = 1.0f;  // tile scale of the selected world (1, or 0.9 for 8+ letters)
    platform::Object* letterCircle = nullptr;  // parent of the board's letter-tile slots

    // Moves the menu's world pages to selectedWorld; the menu itself comes later.
    void changeWorld();
    // Shows the tile slots the selected world uses and sets the tile scale for them.
    void updateLetters();

    void created() override;
    void onDestroy() override;
};

}  // namespace plumtrel
