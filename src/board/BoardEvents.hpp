#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Object;
}

namespace plumtrel {

class Master;

// What the board tells the folders above it, published on engine().events() the moment it
// happens. Each event names its listeners with their order values: the listeners are called in
// that order, so the sounds (whose pitches are draws from the game's one random stream, which
// also deals the hands), fades and sequences of one event always follow one another the same
// way. Events whose listeners start timed sequences carry the board: the sequences run on it,
// so they stop with it, as the board's own do.
//
// The events whose names end in Asked are questions: their listeners write the answer into the
// event, and an event nobody answers leaves the board's own default.

// A tile popped, at the end of the frame of a pick or of a letter taken back.
struct TilePopped {
    static constexpr int soundOrder = 0;  // AudioManagerScript: the click
};

// The bird is pushed on: by a valid word while a level runs, with the word's plain letter
// value plus its length bonus, or by the bird-power command.
struct BirdBoosted {
    static constexpr int courseOrder = 0;  // LevelManagerScript: the boost sequence

    Master& board;
    int strength;  // the boost's strength; its force and length grow with it
};

// A word has been checked, before anything it does.
struct WordChecked {
    static constexpr int soundOrder = 10;     // AudioManagerScript: the correct or wrong sound
    static constexpr int tutorialOrder = 20;  // TutorialManagerScript: a valid tutorial word
                                              // ends the finger demo

    bool valid;     // in the dictionary and at least three letters long
    bool tutorial;  // the board runs in tutorial mode
};

// A valid word has scored (outside the tutorial), the score already raised.
struct WordScored {
    static constexpr int statsOrder = 0;  // StatsManagerScript: the run's statistics

    const std::vector<std::string>& letters;  // the word's letters, in order
    int score;                                // the level's score with the word
    int points;                               // what the word scored, its bonus included
};

// The tiles of a valid word have been used: they fade out, to be dealt new letters.
struct WordTilesUsed {
    static constexpr int fadesOrder = 0;  // AnimationManagerScript: one fade-out per tile

    Master& board;
    const std::vector<platform::Object*>& tiles;  // the word's tiles, in pick order
};

// A valid word used a time tile: the level clock gains `seconds`. The clock stops at its
// starting value, so the whole seconds its read-out shows gained may be fewer; the board's
// pop-up shows those, and all of `seconds` when nobody answers.
struct TimeTileUsed {
    static constexpr int clockOrder = 0;  // StatsManagerScript: the clock gains the time

    Master& board;
    float seconds;
    int& secondsShown;  // written by the clock's listener
};

// In tutorial mode, once the word bar shows its verdict on a valid word.
struct TutorialWordAccepted {
    static constexpr int tutorialOrder = 10;  // TutorialManagerScript: the step after a word
    static constexpr int soundOrder = 20;     // AudioManagerScript: the correct sound again

    Master& board;
};

// In tutorial mode, once the word bar shows its verdict on a word that is not valid.
struct TutorialWordRefused {
    static constexpr int soundOrder = 10;     // AudioManagerScript: the wrong sound again
    static constexpr int tutorialOrder = 20;  // TutorialManagerScript: its hint

    Master& board;
    bool tooShort;  // fewer than three letters
};

// The player shuffled: the hand fades out and is dealt anew.
struct HandShuffled {
    static constexpr int fadesOrder = 10;  // AnimationManagerScript: the hand fades out
    static constexpr int soundOrder = 20;  // AudioManagerScript: the shuffle sound
};

// A dealt hand is to be shown: after a deal outside the tutorial, after a shuffle in it.
struct HandShown {
    static constexpr int fadesOrder = 0;  // AnimationManagerScript: the delayed fade-in

    Master& board;
};

// The game is over: the board has stopped play and kept its records.
struct GameEnded {
    static constexpr int courseOrder = 0;  // LevelManagerScript: the flight stops, the finish
                                           // starts
};

// The "next" command: on to the next level from the end card.
struct NextLevelAsked {
    static constexpr int endcardOrder = 0;  // EndcardScript: the next level
};

// The "menu" command: back to the menu from a level.
struct MenuAsked {
    static constexpr int soundOrder = 10;    // AudioManagerScript: the settings screen is shut
    static constexpr int screensOrder = 20;  // UIManagerScript: the menu transition
};

// The "restartButton" command: the level is played again.
struct RestartAsked {
    static constexpr int courseOrder = 0;  // LevelManagerScript: the course back to its start
};

// The board goes back to the main menu by reloading the first scene; every tween has stopped.
struct LeavingForMenu {
    static constexpr int courseOrder = 0;  // LevelManagerScript: the course manager goes
};

// Whether something above the board holds play (words, shuffles and typed letters wait).
struct PlayHoldAsked {
    static constexpr int statsOrder = 10;     // StatsManagerScript: the out-of-time offer shows
    static constexpr int tutorialOrder = 20;  // TutorialManagerScript: in tutorial mode, a
                                              // tutorial step runs

    bool tutorial;  // the board runs in tutorial mode
    bool& held;     // false unless a listener holds play
};

// In tutorial mode, before a shuffle refills the bag: whether a tutorial keeps its easy bag.
struct TutorialBagAsked {
    static constexpr int tutorialOrder = 0;  // TutorialManagerScript: it does

    bool& kept;  // false unless a tutorial runs the board
};

// The hand size of the selected world, asked at every deal; unanswered, the board deals to all
// its active tiles.
struct HandSizeAsked {
    static constexpr int progressOrder = 0;  // PlayerScript: the selected world's hand size

    std::optional<int>& letters;
};

}  // namespace plumtrel
