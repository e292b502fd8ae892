#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace plumtrel {

// The component behind a button of the screens: the scene binds the button's press to one of
// the handlers, which give the press punch (a click and a short scale punch of the button)
// and then call the screens, the progress or the ads.
class GUI_Btns : public platform::Behaviour<GUI_Btns> {
  public:
    void scaleUp();      // the press punch
    void scaleDown();    // a still punch, and the button's object is hidden at once
    void showEndCard();  // from the result panel to the end card
    void nextLevel();    // asks for an interstitial, then the next-level transition
    void restart();      // asks for an interstitial, then the replay of the level
    void skip();         // skips the level-start countdown
    void doubleCoins();  // asks for the rewarded video that doubles the level's coins
    void yesVideo();     // the continue: asks for the rewarded video that adds ten seconds
    void noVideo();      // declines the continue: the run ends

  private:
    platform::Sequence punchThenShowEndCard();
    platform::Sequence punchThenNextLevel();
};

}  // namespace plumtrel
