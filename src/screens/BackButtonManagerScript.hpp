#pragma once
#include "platform/core/Component.hpp"
#include "screens/GamePhase.hpp"

namespace plumtrel {

class GUI_Btns;

// The device's back key: on the menu at rest it quits the game, on the settings or skins screen
// it closes that screen, in a level (or at its result and end card) it returns to the menu;
// each through the commands of the GUI_Btns on its own object. The screens' phase decides; a
// back key during a transition does nothing. The flags of what is in front, kept by the button
// commands, tell which side screen shows, and serve alone in a scene without screens.
class BackButtonManagerScript : public platform::Behaviour<BackButtonManagerScript> {
  public:
    static BackButtonManagerScript* instance;  // the one live back-key component

    bool showingMenu = false;      // the menu is in front
    bool showingSettings = false;  // the settings screen is in front
    bool showingSkins = false;     // the skins screen is in front
    bool playingLevel = false;     // a level, its result or its end card is in front

    void created() override;
    void update() override;
    void onDestroy() override;

  private:
    void followPhase(BackKey key, GUI_Btns* commands);
};

}  // namespace plumtrel
