#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
}

namespace plumtrel {

// The component behind a button of the screens: the scene binds the button's press to one of
// the handlers, which give the press punch (a click and a short scale punch of the button)
// and then call the screens, the progress or the ads.
class GUI_Btns : public platform::Behaviour<GUI_Btns> {
  public:
    bool selected = false;                  // a start control may start a game
    static bool gameStarted;                // a game has been started from the menu
    platform::Image* background = nullptr;  // the dimming backdrop behind the menu confirmation

    void scaleUp();      // the press punch
    void scaleDown();    // a still punch, and the button's object is hidden at once
    void showEndCard();  // from the result panel to the end card
    void nextLevel();    // asks for an interstitial, then the next-level transition
    void restart();      // asks for an interstitial, then the replay of the level
    void skip();         // skips the level-start countdown
    void doubleCoins();  // asks for the rewarded video that doubles the level's coins
    // The menu's START: plays the selected level when `selected` (a Component's start() is
    // the engine's hook, hence the longer name).
    void startSelected();
    void showMenu();     // the in-level menu button opens its confirmation (its first child)
    void showMenuNo();   // closes it again
    void showMenuYes();  // on the confirmation's yes: the run's time is taken, back to the menu
    void goBackMenu();   // the back key in a level: the run's time is taken, back to the menu

  private:
    void toTheMenu();  // the time of the run, the menu command and the back key's flags
    void fadeBackground(float alpha);
    platform::Sequence punchThenShowEndCard();
    platform::Sequence punchThenNextLevel();
};

}  // namespace plumtrel
