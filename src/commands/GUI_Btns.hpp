#pragma once
#include <string>

#include "platform/core/AccessChoices.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"
#include "progress/StartControl.hpp"

namespace platform {
class Image;
}

namespace plumtrel {

class UIManagerScript;

// The component behind a button of the screens: the scene binds the button's press to one of
// the handlers, which give the press punch (a click and a short scale punch of the button)
// and then call the screens, the progress or the ads.
// Its `selected` and the shared `gameStarted` come with its StartControl.
class GUI_Btns : public platform::Behaviour<GUI_Btns>, public StartControl {
  public:
    bool cooldown = false;  // the bird-power button is cooling down and ignores presses
    float timer = 8.0f;     // configured: the bird-power cooldown in seconds
    platform::Image* background = nullptr;  // the dimming backdrop behind the menu confirmation

    // The bird-power button (a BirdPowerButton): its image fills up over `timer` seconds,
    // and only a full button boosts the bird. Its third child is the glow of a ready button.
    void birdPower();
    void resetCooldown();
    void start() override;  // a bird-power button starts cooling down with its scene

    void scaleUp();      // the press punch
    void click();        // the press's sound alone, for buttons whose panel moves instead
    void check();        // CHECK: the punch, then the board checks the word
    void reshuffle();    // SHUFFLE: the punch, a fresh hand; in the tutorial the finger stops
    void hint();         // HINT: the punch, then the button's HintScript shows a hint
    void scaleDown();    // a still punch, and the button's object is hidden at once
    void showEndCard();  // from the result panel to the end card
    void nextLevel();    // asks for an interstitial, then the next-level transition
    void restart();      // asks for an interstitial, then the replay of the level
    void skip();         // skips the level-start countdown
    void doubleCoins();  // asks for the rewarded video that doubles the level's coins
    void yesVideo();     // the continue: asks for the rewarded video that adds ten seconds
    void noVideo();      // declines the continue: the run ends

    // The settings and skins screens.
    std::string link;     // configured: the address the social and chat buttons open
    void settings();      // opens the settings screen
    void hideSettings();  // closes it
    void skins();         // opens the skins screen
    void hideSkins();     // closes it
    void buySkins();      // buys or equips the skin on show
    void mute();          // switches the sound off or on
    void twitter();       // opens the studio's social page
    void discord();       // opens the chat server's invite
    void dictionary();    // switches SAFE DICTIONARY on or off
    // The developer's reset: the button's first child is the panel holding yes and no.
    void debug();
    void debugNo();
    void debugYes();  // deletes all progress and rebuilds the game scene
    // Delete progress. The delete button's second child is the panel (an image); the panel's
    // first child is its title and its second holds the yes and the no button, each with its
    // label as its first child. The two answer only while the panel shows.
    void deleteProgress();  // opens the delete-progress panel
    void deleteNo();
    void deleteYes();  // deletes all progress and starts again with the tutorial
    // The accessibility switches, each turning its setting on or off.
    void colourMarks();    // marks on the states of tiles and words as well as colours
    void reducedMotion();  // fewer shakes, zooms and bursts
    void largeText();      // larger labels

    // The menu.
    // START: plays the selected level when `selected` (a Component's start() is
    // the engine's hook, hence the longer name).
    void startSelected();
    void startDaily();   // DAILY: today's daily race, scored once a day, practice after
    void showMenu();     // the in-level menu button opens its confirmation (its first child)
    void showMenuNo();   // closes it again
    void showMenuYes();  // on the confirmation's yes: the run's time is taken, back to the menu
    void goBackMenu();   // the back key in a level: the run's time is taken, back to the menu

  private:
    void toggleAccess(platform::AccessChoice choice);
    void playFromMenu();  // START's or DAILY's way into the level: the punch, then the screens
    void coolDown();      // the fill rises again and the button is ready after `timer` seconds
    platform::Sequence resetCooldownLater();
    bool pressUnderWay() const;
    platform::SequenceHandle pressed_;  // the sequence of the last press that started one
    void toTheMenu();  // the time of the run, the menu command and the back key's flags
    void fadeBackground(float alpha);
    // The press punch, then the screen transition, unless another one runs by then.
    platform::Sequence punchThen(platform::Sequence (UIManagerScript::*transition)());
    platform::Sequence startAgain();  // a second later, the tutorial scene with the progress gone
    void openLink();
    void forgetProgress();  // resetData, and the components that outlive the scene follow
};

}  // namespace plumtrel
