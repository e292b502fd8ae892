/*
 * Runs the tutorial scene, from its opening through its texts to the handover to the game scene.
 * The board's events drive it: an accepted word starts showGameElements(), which moves bird,
 * camera and progress on and brings the next texts, while a refused word puts a short hint in the
 * text's place. The long steps are sequences that wait between tweens, and the raycast block marks
 * the time in which play is held. Reaching the goal or finishing the course leads to zoom(), whose
 * SceneSwitch() takes down the interface before it loads the game scene and unloads this one.
 */
#include "commands/TutorialManagerScript.hpp"

#include <cmath>    // Required for: std::floor
#include <utility>  // Required for: std::exchange

#include "board/BoardEvents.hpp"
#include "board/Master.hpp"
#include "board/TextCase.hpp"
#include "board/tiles/LetterBox.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/Settings.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Animator.hpp"
#include "platform/world/Camera.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/Rigidbody.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/RaceEvents.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/BackButtonManagerScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

TutorialManagerScript* TutorialManagerScript::instance = nullptr;

namespace {

using platform::Ease;

constexpr char kPlayedKey[] = "tutorialPlayed";
constexpr int kLastRaceText = 5;  // the text that brings the race display and the arrows
// The progress bar is full at six words: three accepted words put it at 3 / 6 = 0.5.
constexpr float kProgressWords = 6.0f;

void fadeIn(bool in) {
    if (AnimationManagerScript* fades = AnimationManagerScript::instance) {
        if (in)
            fades->fadeIn();
        else
            fades->fadeOut();
    }
}

}  // namespace

// ---- Engine hooks ---------------------------------------------------------------------------

void TutorialManagerScript::created() {
    // Only the component that holds the instance listens to the events, so a second one would not
    // answer the same word twice.
    platform::claimInstance(instance, *this);
    OnVariableChange.push_back([this](const std::string& value) { VariableChangeHandler(value); });
    if (instance == this)
        listenToEvents();
}

void TutorialManagerScript::listenToEvents() {
    platform::EventHub& hub = engine().events();
    heard.listen<WordChecked>(hub, WordChecked::tutorialOrder, [this](const WordChecked& e) {
        if (!e.valid || !e.tutorial)
            return;
        stopMovingFinger();
        if (finger != nullptr)
            engine().tweens().alpha(*finger, 0.0f, 0.15f);
    });
    heard.listen<TutorialWordAccepted>(hub, TutorialWordAccepted::tutorialOrder,
                                       [this](const TutorialWordAccepted& e) {
                                           e.board.startSequence(showGameElements(), *this);
                                       });
    // The refused word's length picks the hint; both go through feedback(), which changes the text
    // but leaves tutValue, and so the progress, alone.
    heard.listen<TutorialWordRefused>(
        hub, TutorialWordRefused::tutorialOrder, [this](const TutorialWordRefused& e) {
            e.board.startSequence(e.tooShort ? threeAtLeast() : tryAgain(), *this);
        });
    // The asker gets its answer in the event itself. Play is held while the block catches presses,
    // that is, while a word's steps or a text change run.
    heard.listen<PlayHoldAsked>(hub, PlayHoldAsked::tutorialOrder, [this](const PlayHoldAsked& e) {
        if (e.tutorial && blocking())
            e.held = true;
    });
    heard.listen<TutorialBagAsked>(hub, TutorialBagAsked::tutorialOrder,
                                   [](const TutorialBagAsked& e) { e.kept = true; });
    // The course's finish takes the same way out as the goal in update(); zoom() lets only the
    // first of the two through.
    heard.listen<RunFinished>(hub, 10, [this](const RunFinished& run) {
        if (run.inTutorial)
            zoom();
    });
}

void TutorialManagerScript::start() {
    // Without its scene's texts (a board or course on its own) there is nothing to run: the
    // component only answers the board's and the course's calls.
    if (nextText.empty())
        return;
    fingering = true;
    showButtonsYet = false;
    startLength = false;
    platform::Settings& settings = engine().settings();
    if (!settings.has(kPlayedKey))
        settings.setInt(kPlayedKey, 0);
    // A player who has done the tutorial goes straight to the game scene. handingOver is set
    // first, so that a finish reported meanwhile starts no second switch, and running_ is not set
    // here, which is how SceneSwitch() tells this case from a tutorial just played.
    if (settings.getInt(kPlayedKey) == 1 && !alwaysRun) {
        handingOver = true;
        startSequence(SceneSwitch());
        if (AudioManagerScript::instance != nullptr)
            AudioManagerScript::instance->showingSettings = false;
        if (BackButtonManagerScript::instance != nullptr)
            BackButtonManagerScript::instance->showingMenu = true;
        return;
    }
    running_ = true;
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->showingSettings = true;
    for (platform::Graphic* hidden :
         {static_cast<platform::Graphic*>(loadScreen), static_cast<platform::Graphic*>(title)}) {
        if (hidden != nullptr)
            hidden->setAlpha(0.0f);
    }
    // While this is set, HintScript::ask() ignores its presses.
    if (Master::master != nullptr)
        Master::master->tutorialOn = true;
    if (background != nullptr)
        background->setAlpha(1.0f);
    setBlock(false);
    for (platform::Image* image : gameElements)
        image->setAlpha(0.0f);
    for (platform::Text* label : gameTexts)
        label->setAlpha(0.0f);
    // The hint about SHUFFLE comes with the letters: the welcome is the first text to read.
    if (undoButtonText != nullptr)
        undoButtonText->setAlpha(0.0f);
    startSequence(opening());
}

// Works only between start() and the handover: SceneSwitch() clears running_ before the interface
// and its labels are destroyed.
void TutorialManagerScript::update() {
    if (!running_)
        return;
    const float camZ = playerCam != nullptr ? playerCam->object().position().z : 0.0f;
    const float goalZ = goal != nullptr ? goal->position().z : 0.0f;
    // The clock counts up, but the display counts down: with endTime 60 and timer 15.5, the label
    // shows 44 and the bar stands at about 0.74. The seconds go to the racePosition label. Once
    // the time is used up, label and bar keep their last values; running out does not end the
    // tutorial.
    if (timeStarted) {
        timer += static_cast<float>(engine().time().deltaTime());
        if (endTime - timer >= 0.0f) {
            if (racePosition != nullptr)
                racePosition->text = std::to_string(static_cast<int>(std::floor(endTime - timer)));
            if (timerProgress != nullptr)
                timerProgress->value = 1.0f - timer / endTime;
        }
        if (goalZ - camZ >= 0.0f && distanceText != nullptr)
            distanceText->text = std::to_string(static_cast<int>(std::floor(goalZ - camZ))) + " M";
    }
    // The end comes two units before the goal: with the goal at z 50, it starts at camera z 48.
    // isEnding keeps later frames from starting it again.
    if (goal != nullptr && playerCam != nullptr && camZ >= goalZ - 2.0f && !isEnding)
        endTutorial();
    // Skips a text by hand while testing the texts on a desktop.
    if (engine().input().developmentKeyPressed(platform::Key::Space))
        startSequence(showNextText());
    // Between steps the hand may change under a text that names its letters.
    if (tutorialText != nullptr && !blocking() && currentText >= 0 &&
        currentText < static_cast<int>(nextText.size()) &&
        tutorialText->text == nextText[static_cast<std::size_t>(currentText)]) {
        // Reached only while the label holds the configured text word for word, so a feedback
        // hint, a cleared label or a replacement already made is not overwritten.
        tutorialText->text = textFittingTheHand(currentText);
    }
    // The word is polled: the handlers run once for each change seen between two frames, and
    // temp_word keeps the value last reported.
    if (currentWord != nullptr && currentWord->text != temp_word) {
        temp_word = currentWord->text;
        for (const auto& handler : OnVariableChange)
            handler(temp_word);
    }
}

// The listeners hold a pointer to this component, so they must stop before it goes.
void TutorialManagerScript::onDestroy() {
    heard.stopAll();
    platform::releaseInstance(instance, *this);
}

bool TutorialManagerScript::blocking() const {
    return block != nullptr && block->raycastTarget;
}

void TutorialManagerScript::setBlock(bool on) {
    if (block != nullptr)
        block->raycastTarget = on;
}

// ---- The opening and the texts --------------------------------------------------------------

platform::Sequence TutorialManagerScript::opening() {
    // The waits set the pace: the first showNextText() starts 2.9 s in (0.15 + 0.5 + 0.75 + 1.5),
    // and the finger and the end of the block follow half a second later. Until then the label
    // shows whatever text it already holds.
    platform::Tweens& tweens = engine().tweens();
    for (platform::Material* floor : floorMaterials)
        floor->color.a = 1.0f;
    co_await platform::wait(0.15);
    if (background != nullptr)
        tweens.alpha(*background, 0.0f, 0.35f);
    co_await platform::wait(0.5);
    if (triangle != nullptr)
        tweens.alpha(*triangle, 1.0f, 1.0f).setEase(Ease::InOutQuad);
    co_await platform::wait(0.75);
    fadeText(1.0f);
    co_await platform::wait(1.5);
    startSequence(showNextText());
    if (Master::master != nullptr)
        Master::master->startGame();
    co_await platform::wait(0.5);
    // Comes after showNextText() has faded the same elements out, and so has the last word.
    fadeIn(true);
    if (undoButtonText != nullptr)
        engine().tweens().alpha(*undoButtonText, 1.0f, 0.5f).setEase(Ease::InOutQuad);
    // The handle is kept because stopMovingFinger() and takeDownInterface() stop the demonstration
    // through it.
    co = startSequence(moveFinger());
    setBlock(false);
}

void TutorialManagerScript::fadeText(float alpha) {
    if (tutorialText != nullptr) {
        engine()
            .tweens()
            .alpha(*tutorialText, alpha, alpha > 0.0f ? 0.75f : 0.5f)
            .setEase(Ease::InOutQuad);
    }
}

// Moves on by one text: the old one fades for half a second, then the index rises and the new one
// fades in. A caller that reads currentText must therefore wait longer than 0.5 s after starting
// this. It sets the block but never lifts it; that is left to opening() and showGameElements().
// After the last text the label is just emptied.
platform::Sequence TutorialManagerScript::showNextText() {
    setBlock(true);
    fadeIn(false);
    if (Master::master != nullptr)
        Master::master->turnOnLetters();
    if (currentText < static_cast<int>(nextText.size()) - 1) {
        platform::Tweens& tweens = engine().tweens();
        if (tutorialText != nullptr)
            tweens.alpha(*tutorialText, 0.0f, 0.5f).setEase(Ease::InOutQuad);
        co_await platform::wait(0.5);
        currentText += 1;
        // The label is about to get a new text, so there is no hint left for clearHint() to
        // remove.
        hintShown.clear();
        if (tutorialText != nullptr) {
            tutorialText->text = textFittingTheHand(currentText);
            tweens.alpha(*tutorialText, 1.0f, 0.5f).setEase(Ease::InOutQuad);
        }
        // Text 5 brings the race display, the arrows and the clock. Texts 6 and 7 fade the arrows
        // and put the position back, while the race display stays. Any other text only makes sure
        // that the arrows are gone.
        if (currentText == kLastRaceText) {
            startSequence(showEnemyBirds());
            startSequence(showArrows(1.0f));
            fadeRaceDisplay(1.0f, 0.5f);
        } else if (currentText == 6 || currentText == 7) {
            startSequence(showArrows(0.0f));
            startSequence(hideEnemyBirds());
        } else {
            startSequence(showArrows(0.0f));
        }
        co_await platform::wait(1.0);
    } else {
        if (tutorialText != nullptr)
            tutorialText->text.clear();
        co_await platform::wait(1.0);
    }
}

void TutorialManagerScript::fadeRaceDisplay(float alpha, float seconds) {
    platform::Tweens& tweens = engine().tweens();
    for (platform::Image* image : gameElements)
        tweens.alpha(*image, alpha, seconds);
    for (platform::Text* label : gameTexts)
        tweens.alpha(*label, alpha, seconds);
}

platform::Sequence TutorialManagerScript::showArrows(float fade) {
    platform::Tweens& tweens = engine().tweens();
    for (platform::Image* arrow : arrows)
        tweens.alpha(*arrow, fade, 0.5f);
    for (platform::Text* label : {endText, youText}) {
        if (label != nullptr)
            tweens.alpha(*label, fade, 0.5f);
    }
    co_await platform::wait(0.5);
}

// Moves no bird itself: after half a second it sets the position to 3 and restarts the clock that
// update() displays.
platform::Sequence TutorialManagerScript::showEnemyBirds() {
    co_await platform::wait(0.5);
    position = 3;
    startTimer();
}

platform::Sequence TutorialManagerScript::hideEnemyBirds() {
    // Only a 3 is lowered, so the second call, at text 7, changes nothing.
    if (position == 3)
        position = 2;
    // The wait makes this function a coroutine; without a co_ keyword in its body it would have to
    // return a Sequence itself.
    co_await platform::nextFrame();
}

void TutorialManagerScript::startTimer() {
    timer = 0.0f;
    timeStarted = true;
}

void TutorialManagerScript::showClearButtons() {
    for (platform::Image* button : clearButtons) {
        engine().tweens().alpha(*button, 1.0f, 0.5f);
        button->raycastTarget = true;
    }
}

// ---- The finger -----------------------------------------------------------------------------

platform::Sequence TutorialManagerScript::moveFinger() {
    // The gesture runs over the first three letters, so fewer than three leave nothing to show.
    if (finger == nullptr || letters.size() < 3)
        co_return;
    platform::Tweens& tweens = engine().tweens();
    platform::Object& hand = finger->object();
    auto at = [this](std::size_t i) { return letters[i]->anchoredPosition(); };
    // One round takes 3.6 s, the sum of its waits. The positions are read afresh at each step, so
    // letters must keep its entries while this runs; takeDownInterface() stops the sequence before
    // it clears them.
    while (fingering) {
        co_await platform::wait(1.5);
        hand.setAnchoredPosition(at(0));
        co_await platform::wait(0.1);
        tweens.alpha(*finger, 1.0f, 0.15f).setEase(Ease::InOutQuad);
        co_await platform::wait(0.25);
        tweens.scale(hand, {0.85f, 0.85f, 0.85f}, 0.25f).setEase(Ease::InOutQuad);
        co_await platform::wait(0.35);
        tweens.moveAnchored(hand, at(1), 0.45f).setEase(Ease::InOutQuad);
        co_await platform::wait(0.45);
        tweens.moveAnchored(hand, at(2), 0.45f).setEase(Ease::InOutQuad);
        co_await platform::wait(0.45);
        tweens.scale(hand, platform::Vec3::one(), 0.25f).setEase(Ease::InOutQuad);
        co_await platform::wait(0.35);
        tweens.alpha(*finger, 0.0f, 0.15f).setEase(Ease::InOutQuad);
        co_await platform::wait(0.15);
        hand.setAnchoredPosition(at(0));
    }
}

void TutorialManagerScript::stopMovingFinger() {
    if (finger != nullptr)
        engine().tweens().alpha(*finger, 0.0f, 0.15f).setEase(Ease::InOutQuad);
    stopSequence(co);
    // textFittingTheHand() reads this flag too: texts that rely on the finger give way to their
    // alternative from now on.
    fingering = false;
}

// ---- Words ----------------------------------------------------------------------------------

platform::Sequence TutorialManagerScript::showGameElements() {
    // Play stays held through all the steps below, and the block is lifted only at the end.
    setBlock(true);  // the word's steps run to their end before the next word
    if (!hintShown.empty())
        startSequence(clearHint());
    // The next-text steps run beside the waits: the word holds play 6.5 s at the first
    // word and 3 s at every later one.
    if (tutValue == 0) {
        // The first word has a longer show: the bird flies in for 3.5 s before the progress moves.
        // tutValue is raised before that wait, which also tells a feedback() still waiting that a
        // valid word has come.
        fadeIn(false);
        if (undoButtonText != nullptr)
            engine().tweens().alpha(*undoButtonText, 0.0f, 0.5f).setEase(Ease::InOutQuad);
        startSequence(moveBird());
        tutValue = 1;
        co_await platform::wait(3.5);
        for (platform::Material* floor : floorMaterials)
            engine().tweens().materialAlpha(*floor, 1.0f, 3.0f);
        advance();
        startSequence(showNextText());
        co_await platform::wait(2.0);
    } else {
        tutValue += 1;
        advance();
        startSequence(showNextText());
        co_await platform::wait(2.0);
    }
    // The showNextText() above has raised the index by now. Up to text 4 a word brings two texts:
    // from text 2 it goes to 3 and on to 4. From text 4 it reaches 5 and stays there until the
    // next word.
    if (currentText <= 4)
        startSequence(showNextText());
    co_await platform::wait(1.0);
    // The fifth word leaves the elements faded out unless text 3 is showing; after the others they
    // come back.
    if (currentText == 3 || tutValue != 5)
        fadeIn(true);
    setBlock(false);
}

void TutorialManagerScript::advance() {
    if (tutBirdAnim != nullptr)
        tutBirdAnim->setTrigger("Flap");
    if (tutProgress != nullptr)
        engine().tweens().sliderValue(*tutProgress, static_cast<float>(tutValue) / kProgressWords,
                                      3.0f);
    // Each word is worth ten units of the camera's way, with an offset of 3: the second word takes
    // it to local z 23 over three seconds.
    if (playerCam != nullptr) {
        engine().tweens().moveLocalZ(playerCam->object(),
                                     static_cast<float>(tutValue) * 10.0f + 3.0f, 3.0f);
    }
}

platform::Sequence TutorialManagerScript::moveBird() {
    if (tutBirdAnim != nullptr)
        tutBirdAnim->setInteger("AnimationPar", 1);
    co_await platform::wait(0.25);
    if (tutBirdAnim != nullptr)
        tutBirdAnim->setInteger("AnimationPar", 3);
    platform::Tweens& tweens = engine().tweens();
    if (tutBird != nullptr && endbird != nullptr)
        tweens.rotateLocal(*tutBird, endbird->transform.localRotation, 1.0f);
    co_await platform::wait(0.25);
    if (triangle != nullptr)
        tweens.alpha(*triangle, 0.0f, 3.0f);
    if (tutBird != nullptr && endbird != nullptr)
        tweens.move(*tutBird, endbird->position(), 3.0f);
    co_await platform::wait(2.5);
    // From here the camera also drifts slowly forward, if it has a body.
    if (playerCam != nullptr) {
        if (auto* body = playerCam->object().get<platform::Rigidbody>())
            body->velocity = {0.0f, 0.0f, 0.15f};
    }
}

platform::Sequence TutorialManagerScript::threeAtLeast() {
    return feedback("use at least 3 letters");
}

platform::Sequence TutorialManagerScript::tryAgain() {
    return feedback("not a word, try again");
}

// The text is taken by value, so the sequence keeps its own copy across the wait after the
// caller's temporary is gone.
platform::Sequence TutorialManagerScript::feedback(std::string shown) {
    if (tutorialText == nullptr)
        co_return;
    // tutValue changes with each accepted word, so comparing it after the wait shows whether this
    // hint is out of date.
    const int wordsBefore = tutValue;
    engine().tweens().alpha(*tutorialText, 0.0f, 0.5f).setEase(Ease::InOutQuad);
    co_await platform::wait(0.5);
    if (tutorialText == nullptr)
        co_return;  // handed over in the meantime: the label has gone with the board
    if (tutValue != wordsBefore)
        co_return;  // a valid word came meanwhile: its steps say what comes next
    tutorialText->text = shown;
    hintShown = shown;
    engine().tweens().alpha(*tutorialText, 1.0f, 0.5f).setEase(Ease::InOutQuad);
}

platform::Sequence TutorialManagerScript::clearHint() {
    // Takes the hint and empties hintShown in one step, so that no second call removes it again.
    // The label is cleared only if it still holds that hint, because showNextText() may have put
    // its new text there during the same half second.
    const std::string hint = std::exchange(hintShown, {});
    engine().tweens().alpha(*tutorialText, 0.0f, 0.5f).setEase(Ease::InOutQuad);
    co_await platform::wait(0.5);
    if (tutorialText != nullptr && tutorialText->text == hint)
        tutorialText->text.clear();
}

// Gives the text at the index, or its alternative when it asks for a word the hand cannot spell or
// relies on a finger that has stopped. The index must lie within nextText; both callers check that
// first.
std::string TutorialManagerScript::textFittingTheHand(int index) const {
    const std::string& text = nextText[static_cast<std::size_t>(index)];
    for (const WordAsked& asked : wordsAsked) {
        if (asked.text == index && (!handSpells(asked.word) || (asked.withFinger && !fingering)))
            return asked.otherwise;
    }
    return text;
}

// Uses up one tile per letter: with the tiles P, A, T and E, the word PAPA fails at its second P.
// The comparison is case-sensitive, and inactive tiles do not count.
bool TutorialManagerScript::handSpells(const std::string& word) const {
    const Master* board = Master::master;
    if (board == nullptr)
        return false;
    std::string hand;
    for (const platform::Object* tile : board->tiles) {
        if (const auto* box = tile->get<LetterBox>(); box != nullptr && tile->activeInHierarchy())
            hand += box->myLetter;
    }
    for (char letter : word) {
        const std::size_t at = hand.find(letter);
        if (at == std::string::npos)
            return false;
        hand.erase(at, 1);  // each tile gives one letter
    }
    return true;
}

void TutorialManagerScript::VariableChangeHandler(const std::string& newVal) {
    // Reacts once, the first time the word is seen with exactly three letters; startLength shuts
    // out later ones.
    if (lowerCase(newVal).size() == 3 && !startLength) {
        startSequence(showButtons());
        startLength = true;
    }
}

// Makes no button visible itself: it fades the text out and clears it, then notes in
// showButtonsYet that this is done. Both branches take half a second.
platform::Sequence TutorialManagerScript::showButtons() {
    if (!showButtonsYet && tutorialText != nullptr) {
        engine().tweens().alpha(*tutorialText, 0.0f, 0.5f).setEase(Ease::InOutQuad);
        co_await platform::wait(0.5);
        if (tutorialText != nullptr)
            tutorialText->text.clear();
    } else {
        co_await platform::wait(0.5);
    }
    showButtonsYet = true;
}

// ---- The end --------------------------------------------------------------------------------

void TutorialManagerScript::endTutorial() {
    // Set at once, since update() tests it every frame while the camera stays near the goal.
    isEnding = true;
    fadeIn(false);
    zoom();
}

void TutorialManagerScript::zoom() {
    // The end comes from the goal and from the course's finish alike: it hands over once.
    if (handingOver)
        return;
    // start() sets the same flag when it skips the tutorial, so SceneSwitch() is started once,
    // whichever way leads here.
    handingOver = true;
    platform::Tweens& tweens = engine().tweens();
    for (platform::Camera* camera : {mainCamera, playerCam}) {
        if (camera != nullptr)
            tweens.fieldOfView(*camera, 1.0f, 1.0f);
    }
    fadeIn(false);
    for (platform::Image* image : gameElements)
        image->setAlpha(0.0f);
    for (platform::Text* label : gameTexts)
        label->setAlpha(0.0f);
    for (platform::Image* image : clearButtons)
        image->setAlpha(0.0f);
    for (platform::Graphic* shown :
         {static_cast<platform::Graphic*>(loadScreen), static_cast<platform::Graphic*>(title)}) {
        if (shown != nullptr)
            tweens.alpha(*shown, 1.0f, 0.75f);
    }
    // SceneSwitch() begins with a wait of one second, the length of the zoom, so the load screen
    // and title, faded in over 0.75 s, cover the view before the interface goes.
    startSequence(SceneSwitch());
}

void TutorialManagerScript::takeDownInterface() {
    // Also the case on a second call, since the pointer is cleared below.
    if (ownInterface == nullptr)
        return;
    stopSequence(co);  // the finger demonstration moves parts of the interface
    fingering = false;
    engine().destroy(*ownInterface);
    ownInterface = nullptr;
    // Everything below lived on that interface; the manager stays a frame longer, until its
    // scene is unloaded, and must not be read through these in the meantime.
    tutorialText = currentWord = undoButtonText = racePosition = distanceText = nullptr;
    youText = endText = nullptr;
    finger = triangle = nullptr;
    tutProgress = timerProgress = nullptr;
    letters.clear();
    arrows.clear();
    gameElements.clear();
    gameTexts.clear();
}

platform::Sequence TutorialManagerScript::SceneSwitch() {
    co_await platform::wait(1.0);
    platform::Settings& settings = engine().settings();
    // Must be worked out before running_ is cleared and the key is written below. A tutorial
    // replayed through alwaysRun counts as just played although the key is already 1.
    const bool justPlayed = running_ || settings.getInt(kPlayedKey) != 1;
    // The tutorial's board leaves first: the game scene's board, word bar and shuffle button
    // take their places.
    running_ = false;  // the labels and bars go with the board
    takeDownInterface();
    if (justPlayed && startFirstLevel)
        startFirstLevel();
    auto loading = engine().scenes().load("gameScene1", platform::LoadMode::Additive);
    co_await platform::waitUntil([loading] { return loading->done; });
    if (justPlayed && UIManagerScript::instance != nullptr)
        UIManagerScript::instance->fromTutorial = true;
    // Written only after the game scene has loaded: if a first run is broken off before this, the
    // tutorial plays again next time.
    settings.setInt(kPlayedKey, 1);
    // Comes last because this component belongs to the scene being unloaded.
    engine().scenes().unload("tutorialScene");
}

}  // namespace plumtrel
