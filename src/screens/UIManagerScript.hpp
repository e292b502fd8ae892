#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Covers.hpp"
#include "platform/core/Listenings.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Sequence.hpp"
#include "screens/GamePhase.hpp"

namespace platform {
class Animator;
class Camera;
class Graphic;
class Image;
class Material;
class Object;
class Scrollbar;
class Slider;
class Text;
class UiLine;
}  // namespace platform

namespace plumtrel {

class FinishCelebration;
class LevelManagerScript;
class ScreenBackdrop;

// The screen manager of the game scene: the menu and the transitions from it into a level
// and back, the countdown that opens every level, the finish with its result panel, the end
// card with the run's statistics, and the transitions from the end card to the next level or
// to a replay. Owns the fades of screen groups and the game's phase: every transition asks the
// phase first, and leaving a phase stops what it had started. One transition runs at a time;
// the way back to the menu stops any other first, the countdown and the finish with it.
class UIManagerScript : public platform::Behaviour<UIManagerScript> {
  public:
    static UIManagerScript* instance;  // the one live screen manager
    GamePhase
        phase;  // where the game is; moved on by the transitions and the presses that start them

    // The menu.
    platform::Object* menuUIParent = nullptr;       // root of the menu's interface
    platform::Object* worldSelectParent = nullptr;  // root of the world pages
    platform::Image* levelSelectParent = nullptr;   // the level selection's backdrop
    platform::Object* levelSelect = nullptr;        // the level selection panel
    platform::Object* menuParent = nullptr;         // the menu's objects in the world (its light)
    platform::Object* gameUIParent = nullptr;       // root of the in-level display
    platform::Object* boardArea = nullptr;          // the board: shrunk away while the menu shows
    platform::Image* menuShield = nullptr;          // over the menu: catches presses unless at rest
    std::vector<platform::Image*> menuUI;           // the menu's own images
    std::vector<platform::Text*> menuTexts;         // and labels
    std::vector<platform::Image*> UIElements;       // set by newImages: tagged "MenuImages"
    std::vector<platform::Text*> textElements;      // set by newImages: tagged "MenuText"
    std::vector<platform::Object*> uiButtons;       // the menu's buttons
    platform::Object* menubird = nullptr;           // the bird shown on the menu
    platform::Object* endbird = nullptr;            // the pose it flies to when a level starts
    platform::Vec3 menuBirdPosition;                // its place on the menu, by its parent
    platform::Vec3 menuBirdRotation;                // and its turn there, degrees
    platform::Material* floorMaterial = nullptr;    // tinted with a world's sun (optional)

    bool fromTutorial = false;                     // the game was entered from the tutorial
    std::vector<platform::Image*> outofTimeImage;  // images of the out-of-time offer
    std::vector<platform::Text*> outofTimeText;    // labels of the out-of-time offer
    std::vector<platform::Image*> gameUI;          // the in-level display's images
    std::vector<platform::Text*> gameTexts;        // the in-level labels
    std::vector<platform::Image*> gamebuttons;     // the in-level buttons
    std::vector<platform::Text*> settingsText;     // the settings screen's labels (menu step)
    platform::Animator* menuAnim = nullptr;        // the menu bird's animations (optional)
    platform::Object* menuButton = nullptr;        // the in-level menu button (optional)
    platform::Scrollbar* statsBar = nullptr;       // set to 0 when the clock starts (optional)
    platform::UiLine* lineRenderer = nullptr;      // the drag line through the picked tiles
    // The rest of the in-level display, each part with the alpha it is shown at: the pills and
    // discs behind the read-outs and the board's counters with their labels. They go with the
    // read-outs under the result panel and the end card.
    struct Backing {
        platform::Graphic* graphic = nullptr;
        std::function<float()> shown;  // its alpha when the display comes back
    };
    std::vector<Backing> hudBackings;

    // Countdown.
    platform::Text* timer = nullptr;  // the countdown label: "READY", "GO!"
    bool timerSkip = false;           // the skip command asked to skip the countdown

    // Result panel and end card.
    platform::Text* levelEndText = nullptr;        // "LEVEL " and the level's number
    std::vector<platform::Image*> resultStars;     // the result panel's images
    std::vector<platform::Text*> resultText;       // the result panel's labels
    platform::Text* completeText = nullptr;        // "COMPLETE" or "FAILED"
    platform::Object* nextButton = nullptr;        // the result panel's way on to the end card
    platform::Object* doubleCoinButton = nullptr;  // the offer to double the level's coins
    platform::Vec2 doubleCoinsWon;                 // its place under a won level's panel
    platform::Vec2 doubleCoinsFailed;              // on a failed run's card: NEXT's place
    platform::Object* endcardParent = nullptr;     // the end card's root
    std::vector<platform::Image*> endcardUI;       // the end card's images
    std::vector<platform::Image*> endcardUIOut;    // the end card's images faded on leaving
    std::vector<platform::Text*> endcardText;      // the end card's labels
    platform::Object* nextLevelButton = nullptr;   // the end card's way to the next level
    platform::Object* retryLevelButton = nullptr;  // the end card's replay of the level
    platform::Text* retryText = nullptr;           // the retry label; its parent carries the button
    FinishCelebration* celebration = nullptr;      // confetti, the score's count-up, a failed run
    platform::Object* boxRect = nullptr;  // backdrop of the statistics boxes (with an image)
    platform::Text* statTitle = nullptr;  // title of the statistics boxes
    // The seven statistics boxes: each an image, a caption label (first child) and a value
    // label (second child).
    std::vector<platform::Object*> boxes;

    // The time count-up over a won level's result panel: the clock left at the goal counts up
    // from 0 and lands in its time band, the band of the stars the run earned.
    // The bands' markers: each an image lit as the count passes its band, an icon (first
    // child) and a label (second child).
    std::vector<platform::Object*> birdObjects;
    platform::Image* resultEndcard = nullptr;       // the count-up's backdrop
    platform::Image* resultCapsule = nullptr;       // the capsule behind the count
    platform::Text* yourTime = nullptr;             // the count
    platform::Text* yourTime2 = nullptr;            // its shadow
    platform::Text* yourTimeTitle = nullptr;        // their caption
    platform::Slider* yourTimeSlider = nullptr;     // 0, 0.5 or 1: the band the count is in
    std::vector<platform::Graphic*> countUpFrame;   // shown with the count-up: the backdrop
                                                    // and the slider's track and bar
    platform::Object* resultNextButton = nullptr;   // the result panel's NEXT: nextButton
    platform::Object* resultNextText = nullptr;     // its label; its parent carries the button
    platform::Object* resultRetryButton = nullptr;  // the retry: retryLevelButton
    platform::Object* resultRetryText = nullptr;    // its label; its parent carries the button
    platform::Color completeColor;                  // a band reached, and the capsule meanwhile
    platform::Color incompleteColor;                // no band: the alpha 0 lets the count mark one
    float timerDuration = 1.0f;                     // seconds of the count
    float timerTemp = 0.0f;                         // the value the count shows
    bool timerGoing = false;                        // the count runs

    // The settings and skins screens, opened over the menu. The camera zooms in while one
    // shows; the skins screen's live preview is drawn in the world in front of the camera.
    platform::Object* settingsParent = nullptr;  // root of the settings screen
    platform::Object* skinParent = nullptr;      // root of the skins screen
    std::vector<platform::Image*> settingsUI;    // the settings screen's images
    std::vector<platform::Image*> skinUI;        // the skins screen's images
    std::vector<platform::Text*> skinText;       // the skins screen's labels
    platform::Image* background = nullptr;       // the dimming backdrop behind the settings
    ScreenBackdrop* settingsBackdrop = nullptr;  // the selected world's picture behind them
    platform::Object* skinPreview = nullptr;     // the turning skin on its stand (world)
    platform::Camera* mainCamera = nullptr;      // zoomed in behind the two screens
    float cameraFieldOfView = 60.0f;             // configured: the main camera's own view
    bool skinsOn = false;                        // set while the skins screen shows
    platform::Sequence settingsTransition();
    platform::Sequence settingsHideTransition();
    platform::Sequence skinsTransition();
    platform::Sequence skinsHideTransition();

    void toggleObjects(bool show);  // shows or hides the menu objects
    void newImages();               // collects the tagged menu images and labels
    void hideUIButtons(bool hide);  // the menu's buttons off (faded out) or on
    // The menu gives way to the course: the menu fades, the bird flies to its race pose.
    platform::Sequence levelTransition();
    // The level's display and the countdown; play begins 1 s later. The selected level fixes
    // its world, its place and the goal before the countdown starts its clock.
    platform::Sequence gameTransition();
    // START: the level transition, and 0.5 s later the game transition.
    platform::Sequence playSelectedLevel();
    platform::Sequence menuTransition();  // back to the menu from a level or its end card

    void startPlay();            // starts playSelectedLevel unless a transition runs
    void startGameTransition();  // a level started directly: the game transition alone
    // Stops every other transition and the countdown, then returns to the menu; false while
    // the menu transition already runs.
    bool startMenuTransition();
    // Shows the menu at once, as the scene opens on it.
    void openOnMenu();

    // The goal is passed or the run is over: the course's fade-out, then the finish.
    void startFinish(LevelManagerScript& course);
    void startFinishLevel();  // the finish itself, from the end card component
    // BACK TO MENU? covers the level: game time stands still and typed letters go nowhere
    // until its answer; the back key under it answers NO.
    void coverWithConfirmation(std::function<void()> onBack);
    void uncover();  // NO: the level goes on where it stood
    // Hides the menu at once and puts the bird in its race pose (a level started directly).
    void closeMenuAtOnce();

    // Fades a screen group's images, then its labels, to `fade` over `duration` seconds; an
    // image whose object carries a button takes presses only when faded in to exactly 1.
    void fadeEndcard(const std::vector<platform::Image*>& images,
                     const std::vector<platform::Text*>& texts, float fade, float duration);
    // Like fadeEndcard, but every image catches presses when faded in to exactly 1.
    void fadeOut(const std::vector<platform::Image*>& images,
                 const std::vector<platform::Text*>& texts, float fade, float duration);
    // The in-level display, read-outs and their backings, faded in or out.
    void showGameDisplay(bool shown, float duration);

    // Starts a screen transition unless one is running: two taps move the screens on once.
    bool startTransition(platform::Sequence transition);
    bool transitionRunning() const;

    // The countdown: "READY", then "GO!", which starts the clock; play opens 0.75 s later.
    platform::Sequence timerStart();
    // Starts play at once, without the countdown: the flight, the clock and the scenery.
    platform::Sequence startLevel();
    // The finish: play stops, the verdict shows on the result panel, a completed level is
    // stored; a failed one shows the end card with the retry after 1 s.
    platform::Sequence finishLevel();
    // From the result panel to the end card: the star burst and the statistics boxes.
    platform::Sequence showEndCardAnimation();
    // The time count-up: the bands reset, the count from 0 to the clock left, the band it
    // lands in marked, then NEXT (a won level) or RETRY offered.
    platform::Sequence showPlace();
    void updateBoxes();  // fills and shows the statistics boxes
    void fadeBoxes();    // hides them
    // From the end card to the next level, the next world after a world's last level.
    platform::Sequence nextLevelTransition();
    // From the end card to the same level played again.
    platform::Sequence restartTransition();

    void created() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void listenToEvents();  // the board's "menu", the finish, the out-of-time offer
    void phaseChanged(Phase left, Phase entered);
    void stopLevelEnd();  // the finish chain, the result panel's sequence and the star burst
    void zoomCamera(float fieldOfView);  // tweens the main camera's field of view over 1 s
    void dimBackground(float alpha);     // fades the backdrop; it catches presses when shown
    void menuGivesWay();                 // the menu fades away under the settings or skins
    void menuReturns();                  // the menu's buttons and selection come back
    void menuLabelsReturn();             // and its labels, once the screen has gone
    void startCountdown();               // the countdown, stopped with the level entry
    void stopLevelEntry();               // the level and game transitions and the countdown
    void fadeMenuBackdrop(float alpha, float seconds);
    void birdAnimation(int pose);                    // "AnimationPar"
    void flap();                                     // "Flap" and its sound
    void showMenuButton(bool shown, float seconds);  // the in-level menu button

    void startRun();  // "GO!": the clock starts and the run's totals are reset
    void openPlay();  // the end of the countdown: play opens
    void showLevelEndText(int level);
    void enableRetryButton();
    // The label's parent carries a button: the label fades in and the button takes presses.
    void enableButtonOf(platform::Text* label);
    void startCountUp();  // the count-up's frame comes in and the count-up starts
    void stopCountUp();   // stops it and everything it moves, and takes its parts away
    void readOutCount();  // every frame of the count: the read-outs and the band passed
    void markPassedBand(int band);
    void hideCountUp();  // the count-up's frame, markers and read-outs fade out
    // On the way to the end card: the markers' icons and labels one after the other, then
    // the read-outs and the frame.
    void takeCountUpAway();
    std::vector<platform::Graphic*> readOutsAndFrame() const;
    void refillBoard();    // a fresh hand, the multiplier and the flight for the new run
    void showFailedRun();  // the failed run's figures over RETRY, with the way to the menu
    // The end card's parts fade out as the player leaves it, a failed run's figures with them.
    void fadeEndcardAway(float duration);
    void showHudBackings(bool shown, float duration);
    // The statistics boxes' backdrop, box images, and title and labels to these alphas.
    void fadeBoxParts(float backdrop, float boxImages, float labels);

    platform::SequenceHandle transition_;               // the running screen transition
    platform::SequenceHandle menuTransition_;           // the running way back to the menu
    std::vector<platform::SequenceHandle> levelEntry_;  // level, game transitions, countdown
    std::vector<platform::SequenceHandle> levelEnd_;    // the course's fade-out, the finish
    platform::SequenceHandle countUp_;                  // the time count-up, on the result
    platform::Covers::Id confirmation_ = 0;             // BACK TO MENU?'s hold on game time
    platform::Listenings heard;  // the board's "menu" command, what the race tells the screens
};

}  // namespace plumtrel
