#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Listenings.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Sequence.hpp"

namespace platform {
class Animator;
class Camera;
class Image;
class Material;
class Object;
class Slider;
class Text;
}  // namespace platform

namespace plumtrel {

// The first race of a new player, in the tutorial scene: a finger shows how to drag across
// three letters, instruction texts lead on word by word, each valid word flies the bird on
// towards the goal, and at the goal the view zooms in and the first level starts in the game
// scene. A player who has seen it is handed over to the game scene at once.
class TutorialManagerScript : public platform::Behaviour<TutorialManagerScript> {
  public:
    // A text of nextText that asks for a word of the hand on show, and what it says instead
    // once the hand cannot spell that word (a shuffle or the refills took its letters away).
    struct WordAsked {
        int text = 0;             // index in nextText
        std::string word;         // lower case
        std::string otherwise;    // shown in its place
        bool withFinger = false;  // the text follows the finger and gives way when it stops
    };

    static TutorialManagerScript* instance;  // the tutorial of the scene

    platform::Animator* tutBirdAnim = nullptr;        // the tutorial bird's animations
    platform::Object* tutBird = nullptr;              // the tutorial bird
    platform::Object* endbird = nullptr;              // where the bird flies to at the first word
    platform::Image* loadScreen = nullptr;            // the cover shown at the end
    platform::Text* title = nullptr;                  // the title on the loading screen
    platform::Text* youText = nullptr;                // shown with the arrows
    platform::Text* endText = nullptr;                // shown with the arrows
    std::vector<platform::Image*> arrows;             // point at the player's bird and the goal
    std::vector<platform::Material*> floorMaterials;  // the course floor
    platform::Object* goal = nullptr;                 // its z ends the tutorial
    platform::Text* racePosition = nullptr;           // whole seconds left on the clock
    platform::Text* distanceText = nullptr;           // metres left to the goal
    platform::Text* tutorialText = nullptr;           // the instruction text
    platform::Text* undoButtonText = nullptr;         // a hint, faded out at the first word
    platform::Image* triangle = nullptr;              // a pointer shown during the opening
    platform::Image* background = nullptr;            // a full-screen cover faded away
    platform::Image* block = nullptr;                 // a full-screen touch blocker
    std::vector<std::string> nextText;                // the instruction texts, in order
    std::vector<WordAsked> wordsAsked;                // configured: texts naming a word
    platform::Text* currentWord = nullptr;            // the word being built, watched
    std::vector<platform::Image*> gameElements;       // the race display
    std::vector<platform::Text*> gameTexts;           // the race display's labels
    std::vector<platform::Image*> clearButtons;       // revealed by showClearButtons
    int currentText = 0;                              // index of the text on show
    platform::Slider* tutProgress = nullptr;          // the bird's progress, tutValue / 6
    platform::Slider* timerProgress = nullptr;        // the time left
    int tutValue = 0;                                 // valid words made in the tutorial
    platform::Camera* playerCam = nullptr;            // the moving view, with a body
    platform::Camera* mainCamera = nullptr;           // the second camera zoomed at the end
    float endTime = 60.0f;                            // length of the tutorial clock, seconds
    std::vector<platform::Object*> letters;           // tiles the finger visits, in order
    platform::Image* finger = nullptr;                // the demonstrating finger
    bool fingering = true;                            // the finger demo keeps looping
    platform::SequenceHandle co;                      // the running finger demo
    // Raised with the text of currentWord whenever it changes.
    std::vector<std::function<void(const std::string&)>> OnVariableChange;

    // Set by the scene: run even for a player who has seen it (--tutorial).
    bool alwaysRun = false;
    // Set by the scene: asks the game scene to start the first level once it is built.
    std::function<void()> startFirstLevel;
    // Set by the scene: the tutorial's own board and display, taken down before the game scene
    // arrives so that its managers are not mistaken for the game scene's.
    platform::Object* ownInterface = nullptr;

    void stopMovingFinger();                // ends the finger demo
    platform::Sequence showGameElements();  // the step after a valid word
    platform::Sequence threeAtLeast();      // "use at least 3 letters"
    platform::Sequence tryAgain();          // "not a word, try again"
    void zoom();                            // the closing zoom and hand-over
    void endTutorial();                     // at the goal: starts the end
    void showClearButtons();
    void startTimer();
    void VariableChangeHandler(const std::string& newVal);

    // The block catches touches: a step is running and must not be skipped.
    bool blocking() const;
    bool running() const { return running_; }

    void created() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    platform::Sequence opening();
    platform::Sequence showNextText();
    platform::Sequence showArrows(float fade);
    platform::Sequence showEnemyBirds();
    platform::Sequence hideEnemyBirds();
    platform::Sequence moveFinger();
    platform::Sequence moveBird();
    platform::Sequence showButtons();
    platform::Sequence feedback(std::string shown);
    platform::Sequence clearHint();  // a valid word fades out a check's hint
    // nextText[index], or the text said in its place when the hand cannot give its word.
    std::string textFittingTheHand(int index) const;
    bool handSpells(const std::string& word) const;
    platform::Sequence SceneSwitch();
    void takeDownInterface();  // destroys ownInterface and forgets every part of it
    void advance();
    void setBlock(bool on);
    void fadeText(float alpha);
    void fadeRaceDisplay(float alpha, float seconds);
    void listenToEvents();  // the board's words and questions in tutorial mode, the run's end

    bool startLength = false;     // the three-letter hint has been handled
    bool isEnding = false;        // the end has begun
    bool handingOver = false;     // the hand-over has been started; it runs once
    bool showButtonsYet = false;  // the hint text has been cleared once
    std::string hintShown;        // the check's hint the instruction label shows, if any
    bool running_ = false;        // the tutorial runs in this scene (not a hand-over at once)
    std::string temp_word;        // the text of currentWord last announced
    int position = 0;             // 3 when the clock starts, 2 after texts 6 and 7; not read
    float timer = 0.0f;           // seconds on the tutorial clock
    bool timeStarted = false;     // the tutorial clock runs
    platform::Listenings heard;   // the board's events this tutorial answers and the end of its run
};

}  // namespace plumtrel
