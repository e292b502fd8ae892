#pragma once
#include <functional>

namespace plumtrel {

// Where the game is: the one answer to which screen is in front and which presses belong to it.
enum class Phase {
    Tutorial,    // the tutorial scene plays its scripted level
    Menu,        // the world and level selection
    SideScreen,  // the settings or the skins screen over the menu
    LevelEntry,  // START, NEXT or RETRY on their way into a level, before its countdown
    Countdown,   // "READY", "GO!": the clock starts, play opens 0.75 s later
    Play,        // the run: words, the flight and the clock
    Finishing,   // the goal is passed or the run is over; the result panel is on its way
    Result,      // the verdict: "COMPLETE" with its way on, or "FAILED" with the retry
    EndCard,     // the stars and the run's statistics with NEXT or RETRY
    Covered,     // BACK TO MENU? over a level or its end, which stand still under it
};

// What a press or key asks of the game.
enum class Way {
    Back,          // the device's back key
    Start,         // START plays the selected level
    Select,        // a level cell or a world page
    OpenScreen,    // SETTINGS or SKINS
    CloseScreen,   // the way back from the settings or the skins
    ToMenu,        // the way back to the menu from a level, its result or its end card
    Confirmation,  // the in-level menu button opens BACK TO MENU?
    Answer,        // its YES or NO
    ToEndCard,     // from the result panel to the end card
    Next,          // NEXT on the end card
    Retry,         // RETRY on the result panel or the end card
};

// What the back key does where the game is.
enum class BackKey { Nothing, Quit, CloseScreen, ToMenu };

// The small state machine of the screens. A phase is entered either at rest or arriving, while
// the transition into it still runs; a press or key whose way does not belong to the phase, or
// comes while it is arriving, does nothing. Every change is reported once through onChange, so
// that its owner stops what the phase just left had started.
class GamePhase {
  public:
    Phase current() const { return phase_; }
    bool atRest() const { return !arriving_; }
    // Under the confirmation: the phase it covers.
    Phase covered() const { return beneath_; }

    bool allows(Way way) const;
    BackKey backKey() const;

    // To `next`; `arriving` while the transition into it runs (arrive ends it).
    void enter(Phase next, bool arriving = false);
    // The transition into `phase` has ended, if the game is still there.
    void arrive(Phase phase);
    // Play opens at the end of the countdown, also under the confirmation.
    void openPlay();

    static const char* nameOf(Phase phase);  // as the scripted mode shows it

    std::function<void(Phase left, Phase entered)> onChange;  // set by the owner

  private:
    Phase phase_ = Phase::Menu;
    bool arriving_ = false;
    Phase beneath_ = Phase::Play;  // what the confirmation covers
};

}  // namespace plumtrel
