#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Image;
class Object;
class ParticleSystem;
class Text;
struct PointerEvent;
}  // namespace platform

namespace plumtrel {

class LetterBox;

// The board controller: owns the letter bag, the hand of letter tiles, the current word, the
// game's score and the score multiplier. Every other part of the game reaches it through
// Master::master. Its tiles are the objects directly under its own object.
class Master : public platform::Behaviour<Master> {
  public:
    static Master* master;  // the board of the current scene, set when its scene starts

    // Letter bag and hand.
    std::vector<std::string> letters;  // the letter bag (drawn with replacement)
    std::vector<std::string> vowels;   // configured: letters counted by the vowel cap
    std::vector<std::string> doubles;  // configured: restricted letters, one in the hand at most
    std::vector<platform::Object*> boxes;      // tiles of the current word in pick order; after a
                                               // valid word, the tiles to refill
    std::vector<platform::Object*> tiles;      // configured: every tile of the board
    std::vector<std::string> wordPartLetters;  // letters of the current word, in order
    std::vector<std::string> lettersInHand;    // the letter of every dealt tile
    std::vector<int> wordPartScore;            // point values of the current word's letters
    std::vector<int> doomedLetters =
        std::vector<int>(9, 0);  // 1 at each doomed slot (course writes)
    int currLevel = 1;           // experience level in the game; scales bonuses
    int vCount = 0;              // vowels in the hand
    int cCount = 0;              // other letters in the hand
    int wCount = 0;              // 1 while a restricted letter is in the hand
    int letter = 0;              // bag index chosen by the last draw

    // Score and word state.
    int myScore = 0;          // score of the current game, across its levels
    int levelScore = 0;       // score of the level being played (its run)
    int levelBest = -1;       // this level's best before the run, set by the screens; -1: unknown
    int myBonus = 0;          // length bonus of the current word
    bool isOver = false;      // the game has ended; no tile can be picked
    std::string currentWord;  // the word of the last check
    platform::Text* Score = nullptr;          // optional: shows levelScore
    platform::Text* topScore = nullptr;       // optional: levelBest, else the best game score
    platform::Text* scorePrev = nullptr;      // preview of the word's value; parent scales to show
    platform::Text* bonusPreview = nullptr;   // "+" and the length bonus, or empty
    platform::Object* checkButton = nullptr;  // the check button; made active on restart
    bool didCheck = false;                    // a check is under way
    int updatesRun = 0;                       // frames since the board started
    bool gameReady = false;  // the game has been set up (gamePrep); cleared while a new game's
                             // set-up waits, so that nothing played before it counts

    // Tutorial texts.
    std::vector<std::string> tutorialGraphics;  // configured: the four tutorial texts
    bool tutorialOn = false;                    // the board runs in tutorial mode
    platform::Text* tutorialText = nullptr;     // shows the current tutorial text
    int tWords = 0;                             // tutorialImage runs since tutorialSetUp

    // Flight hooks.
    platform::ParticleSystem* birdBoost = nullptr;  // played after a valid word and bird power
    platform::Object* bird = nullptr;               // the player's bird
    platform::Object* worldCam = nullptr;           // the moving world camera carrying the flight
    float worldZpos = 0.0f;                         // z of worldCam when the board starts
    platform::Text* wordPrev = nullptr;  // the current word in capitals (word bar's label)

    // Level state.
    int currentCoins = 0;                      // coins collected in the current level
    platform::Text* collectedCoins = nullptr;  // optional: shows currentCoins
    bool levelStarted = false;                 // a level is being played
    bool startDrag = false;                    // a press that began on a tile is in progress
    platform::Text* scoreBonus = nullptr;      // the "+5" pop-up
    platform::Text* coinBonus = nullptr;       // the "+10" pop-up

    // Score multiplier.
    platform::Object* multiplierButton = nullptr;  // the badge; its second child holds the ring
    platform::Image* radial = nullptr;             // recoloured for each multiplier step
    int multiplier = 1;                            // current score multiplier, 1 to 3
    int multiplierTimer = -1;                  // whole seconds left in the window; -1 when lapsed
    int multiplierCooldown = 5;                // configured: window length in seconds
    platform::Text* multiplierText = nullptr;  // emptied when the multiplier is reset
    platform::Color twoColor;                  // configured: ring colour for multiplier 2
    platform::Color threeColor;                // configured: ring colour for multiplier 3
    platform::SequenceHandle co;               // the running multiplier ticker
    platform::Text* scoreText = nullptr;       // in-level coin counter
    bool startedLevel = false;                 // the level clock runs
    bool isATimer = false;                     // a time or coin tile is on the board
    platform::Object* timeBlob = nullptr;      // configured template: blob from a used time tile
    platform::Object* coinBlob = nullptr;      // configured template: blob from a used coin tile
    std::string discordInvite = "https://discord.gg/plumtrel";  // configured: chat-server invite

    // Board controller.
    void startGame();
    // Runs the button command `type` ("check", "backspace", "birdPower", "next", "menu",
    // "discord", "restartButton", "play", "back"); false for a name it does not know.
    bool GUIstuff(std::string_view type);
    void GameOver();
    void restart();
    void restartProcess();
    void restartAnim();
    void checkPointCall();
    void turnOnLetters();
    void turnOffLettersNew();
    void turnOffLetters();
    void clearLetters();
    platform::Sequence waitandAnimate();
    platform::Sequence waitandEndingAnimate();
    platform::Sequence backToMainMenu();
    void quit();
    void tutorialSetUp();
    void tutorialImage();
    // Words can be played: the game has been set up, is not over, and the out-of-time offer
    // is not showing.
    bool playOpen() const;
    // The current word may change: play is open and no check is under way.
    bool wordOpen() const;
    // Writes the best-ever records to the settings store; called at game over and when the
    // course reaches a level's goal.
    void saveRecords();
    // A run of a level starts: its score from 0, and BEST shows the level's best so far.
    void startLevelScore(int best);

    // Letter bag and dealing.
    void gamePrep();
    void gamePrepReset();
    void fillLetters();
    // Gives the tiles these letters (in tile order, no badges) and makes them the hand, as if
    // dealt: the tutorial lays out its first letters this way.
    void layOutHand(const std::vector<std::string>& laidOut);
    void checkSpawn();
    // Draws one letter into `letter`; false when no entry of the bag can be accepted.
    bool checkDoubles();
    // Accepts the bag entry at `temp` for the hand, or returns false to have it drawn again.
    bool getLetter(int temp);
    void removeLetter(const std::string& toRemove);
    // A new hand, when play is open; false when the shuffle was not taken.
    bool newLettersButton();
    void clearAllLetterTilesNext();

    // Word building and scoring.
    void addNewLetter(const std::string& Letter, int Value, platform::Object* Box);
    void removeLetter(const std::string& Letter, int Value, platform::Object* Box);
    void undo();
    void resetWord();
    void SeeWord();
    void checkWord();
    void setInfo(const std::vector<int>& pts, const std::vector<std::string>& ltrs, int bonus);
    // The time pop-up: "+" and the whole seconds the clock gained; nothing when it gained none.
    platform::Sequence scoreBonusPlay(int secondsGained = 5);
    platform::Sequence coinBonusPlay();
    void clearGreen();

    // Score multiplier.
    void resetMultiply();
    platform::Sequence multiplierReset();
    platform::Sequence multiplierStart();
    void stopMultiply();

    // Engine hooks. A press that began on the board's own object checks the word when it ends.
    void start() override;
    void update() override;
    void onDestroy() override;
    // A phone may end a paused app without a word: a run under way keeps its records first.
    void onApplicationPause(bool paused) override;
    bool receive(std::string_view message) override;
    bool handlesPointer() const override { return true; }
    void onPointerUp(const platform::PointerEvent& event) override;

  private:
    platform::Sequence startGameAfterDelay();
    void pickTypedLetter(char typed);
    // Dealing.
    std::vector<platform::Object*> activeTiles() const;
    int handSize() const;                  // letters of the selected world's hand
    std::pair<int, int> handCaps() const;  // vowel cap, consonant cap
    // The draw rules for one bag entry under the given vowel and consonant caps.
    bool acceptable(const std::string& entry, std::pair<int, int> caps) const;
    bool canDrawAny() const;                     // some entry of the bag can join the hand
    void countInHand(const std::string& entry);  // the caps' counts of a letter joining the hand
    int rollBadge(bool refill);                  // 0 plain, 1 time tile, 2 coin tile
    void refillWord();                           // the delayed deal of a valid word's tiles
    void startTileFadeIn();
    // Words.
    int boostStrength() const;  // the word's plain letter value plus its length bonus
    void clearWord();           // letters, values, tiles, label and bar
    void scoreWord();
    void payOutSpecialTile(LetterBox& box);
    void sendBlob(const platform::Object* blobTemplate, platform::Object& tile,
                  platform::Text* label, platform::Vec2 target);
    platform::Sequence bonusPopUp(platform::Text* label, std::string shown, float riseY,
                                  float restY);
    void showScore();
    static void showNumber(platform::Text* label, int number);  // skipped without a label
    // Multiplier.
    platform::Image* ring() const;  // the badge's ring image, if the badge has one
    void scaleBadge(float scale, float seconds);
};

}  // namespace plumtrel
