// The screen manager's way between the menu and a level: the menu giving way to the course,
// the level's display and countdown, and the way back to the menu.
#include <algorithm>  // Required for: std::erase_if

#include "board/Master.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Animator.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/daily/DailyRace.hpp"
#include "progress/levels/Example02Scene.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/course/WorldManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/ScreenSteps.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "screens/level/LevelSetup.hpp"

namespace plumtrel {

namespace {

constexpr float kMenuBackdrop = 0.35f;  // the backdrop's alpha while the menu shows
constexpr float kSceneryDrop = -10.0f;  // the scenery sinks this far and rises anew

platform::Tweens& tweensOf(const platform::Component& component) {
    return component.engine().tweens();
}

// Every scenery piece to a height over a second.
void moveScenery(platform::Engine& engine, float height) {
    // A tagged piece whose parent is tagged too is skipped, because it already goes along with its
    // parent; only the topmost piece of each group gets a tween.
    for (platform::Object* piece : engine.findAllWithTag("World")) {
        if (piece->parent() == nullptr || !piece->parent()->compareTag("World"))
            engine.tweens().moveY(*piece, height, 1.0f).setEase(platform::Ease::InOutQuad);
    }
}

// Sets the height at once, while moveScenery takes a second over the pieces. menuTransition calls
// both with the same height, so the marker and the pieces end level with each other.
void placeSpawnMarker(float height) {
    if (WorldManagerScript* scenery = WorldManagerScript::instance) {
        if (scenery->worldMaker != nullptr)
            scenery->worldMaker->transform.localPosition.y = height;
    }
}

bool dailyRunning() {
    return DailyRace::instance != nullptr && DailyRace::instance->running();
}

// Does nothing without a board. The depth scale stays 1 even when the board is shrunk to 0 in
// width and height.
void setBoardScale(platform::Object* board, float scale, float seconds) {
    if (board != nullptr)
        board->engine().tweens().scale(*board, {scale, scale, 1.0f}, seconds);
}

}  // namespace

void UIManagerScript::newImages() {
    // Both lists are rebuilt from nothing, so an element is not entered twice and pointers
    // gathered earlier are dropped. A tagged object without the matching component is passed over.
    UIElements.clear();
    textElements.clear();
    for (platform::Object* tagged : engine().findAllWithTag("MenuImages")) {
        if (auto* image = tagged->get<platform::Image>())
            UIElements.push_back(image);
    }
    for (platform::Object* tagged : engine().findAllWithTag("MenuText")) {
        if (auto* label = tagged->get<platform::Text>())
            textElements.push_back(label);
    }
}

void UIManagerScript::hideUIButtons(bool hide) {
    const float alpha = hide ? 0.0f : 1.0f;
    for (platform::Object* holder : uiButtons) {
        if (auto* image = holder->get<platform::Image>()) {
            // Presses are switched at once while the alpha takes a quarter of a second, so a
            // button on its way out no longer catches a press.
            image->raycastTarget = !hide;
            tweensOf(*this).alpha(*image, alpha, 0.25f);
        } else if (auto* label = holder->get<platform::Text>()) {
            label->raycastTarget = !hide;
            tweensOf(*this).alpha(*label, alpha, 0.25f);
        }
        // Asked apart from the image and label, since a holder may carry a button along with
        // either of them.
        if (auto* button = holder->get<platform::Button>())
            button->interactable = !hide;
    }
}

void UIManagerScript::birdAnimation(int pose) {
    if (menuAnim != nullptr)
        menuAnim->setInteger("AnimationPar", pose);
}

void UIManagerScript::flap() {
    if (menuAnim != nullptr)
        menuAnim->setTrigger("Flap");
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->playFlap();
}

void UIManagerScript::fadeMenuBackdrop(float alpha, float seconds) {
    if (PlayerScript* player = PlayerScript::instance; player && player->bokeh)
        tweensOf(*this).alpha(*player->bokeh, alpha, seconds);
}

void UIManagerScript::showMenuButton(bool shown, float seconds) {
    if (menuButton == nullptr)
        return;
    // The button stops or starts answering immediately, whatever the length of the fade; with 0
    // seconds, as gameTransition uses, the picture changes without a visible fade too.
    if (auto* button = menuButton->get<platform::Button>())
        button->interactable = shown;
    if (auto* image = menuButton->get<platform::Image>())
        tweensOf(*this).alpha(*image, shown ? 1.0f : 0.0f, seconds);
}

// ---- Into a level --------------------------------------------------------------------------

void UIManagerScript::startPlay() {
    // A second press on START ends here: the phase must allow a start and no transition may be
    // under way, or two sequences would enter a level at the same time.
    if (!phase.allows(Way::Start) || transitionRunning())
        return;
    // The phase changes before the sequence starts, so whoever asks during its first wait already
    // finds a level being entered.
    phase.enter(Phase::LevelEntry, true);
    transition_ = startSequence(playSelectedLevel());
}

platform::Sequence UIManagerScript::playSelectedLevel() {
    co_await platform::wait(0.1);  // the press punch shows first
    // Started but not awaited, so the menu's way out and the level's way in overlap.
    // levelTransition runs from about 0.1 to 2.1 seconds after the press, and gameTransition joins
    // it at about 0.6.
    levelEntry_.push_back(startSequence(levelTransition()));
    co_await platform::wait(0.5);
    // Only an open level is played, or today's daily race, which every player may race.
    if (PlayerScript* player = PlayerScript::instance;
        player && !player->levelOpen(player->selectedLevel) && !dailyRunning())
        player->selectedLevel = player->highestLevel + 1;
    // The selection must be settled before this call, because gameTransition sets up whichever
    // level is selected. With highestLevel at 12 and a closed level 20 selected, the step above
    // turns the selection to 13.
    startGameTransition();
    if (PlayerScript* player = PlayerScript::instance; player && player->startButton)
        tweensOf(*this).alpha(*player->startButton, 0.0f, 0.25f);
}

void UIManagerScript::startGameTransition() {
    phase.enter(Phase::LevelEntry, true);
    levelEntry_.push_back(startSequence(gameTransition()));
}

platform::Sequence UIManagerScript::levelTransition() {
    const PlayerScript* player = PlayerScript::instance;
    const LevelManagerScript* course = LevelManagerScript::instance;
    // The floor takes the sun of the world about to be played.
    if (floorMaterial != nullptr && player != nullptr && course != nullptr &&
        player->selectedWorld >= 1 &&
        player->selectedWorld <= static_cast<int>(course->allWorlds.size())) {
        // Worlds are numbered from 1 and allWorlds is indexed from 0, so world 3 reads entry 2;
        // the checks above keep 0 or a number past the end from reaching the index. The tint takes
        // five seconds and so outlasts this sequence, which waits two in all.
        tweensOf(*this).materialColor(
            *floorMaterial,
            course->allWorlds[static_cast<std::size_t>(player->selectedWorld - 1)].sun, 5.0f);
    }
    if (levelSelectParent != nullptr)
        levelSelectParent->raycastTarget = false;
    fadeOut(menuUI, menuTexts, 0.0f, 0.5f);
    fadeOut(UIElements, textElements, 0.0f, 0.5f);
    newImages();
    hideUIButtons(true);
    birdAnimation(1);
    co_await platform::wait(0.25);

    flap();
    birdAnimation(3);
    if (menubird != nullptr && endbird != nullptr)
        tweensOf(*this).rotateLocal(*menubird, endbird->transform.localRotation, 1.0f);
    co_await platform::wait(0.25);

    // The turn began a quarter of a second earlier. This move starts at 0.5 seconds and lasts 1.5,
    // so it ends at 2.0, just as the last wait below runs out.
    if (menubird != nullptr && endbird != nullptr)
        tweensOf(*this).moveLocal(*menubird, endbird->transform.localPosition, 1.5f);
    co_await platform::wait(0.25);

    // By now, 0.75 seconds in, the half-second fades are over, so the list can vanish in one step.
    // menuTransition gives the scale back.
    if (levelSelect != nullptr)
        levelSelect->transform.localScale = {};
    co_await platform::wait(1.25);
}

platform::Sequence UIManagerScript::gameTransition() {
    // The seeding comes before the spawn reset, the level setup and the scenery, so that what they
    // draw from the engine's random source follows from the day.
    if (dailyRunning())
        DailyRace::instance->seedCourse(engine().random());  // the day's scenery and doomed tile
    resetScenerySpawn();
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->switchSongs(false);  // the menu's music gives way
    show(gameUIParent, true);
    setBoardScale(boardArea, 1.0f, 0.25f);
    if (PlayerScript* player = PlayerScript::instance)
        setUpLevel(player->selectedLevel);
    if (dailyRunning())
        makeScenery();  // the day's own scenery, of its world, in place of the menu's
    setText(timer, "");
    fadeEndcard(gameUI, gameTexts, 1.0f, 0.25f);
    showHudBackings(true, 0.25f);
    fadeEndcard(gamebuttons, endcardText, 0.0f, 0.25f);
    showMenuButton(false, 0.0f);
    show(menuUIParent, false);
    show(endcardParent, false);
    startCountdown();
    // The countdown runs as a sequence of its own. This wait is a fixed second and does not ask
    // whether the countdown has finished.
    co_await platform::wait(1.0);

    if (LevelManagerScript* course = LevelManagerScript::instance) {
        // Set ahead of startMoving, so the course sets off at this velocity and not at one it held
        // before.
        course->velocity = 1.1f;
        course->startMoving();
    }
    fadeEndcard(gamebuttons, gameTexts, 1.0f, 0.25f);
    showMenuButton(true, 0.25f);
    // Seeded again right before startGame, so the hand does not depend on how many random numbers
    // were drawn since the course was seeded.
    if (dailyRunning())
        DailyRace::instance->seedDeal(engine().random());  // the day's hand
    if (Master* board = Master::master) {
        // startMenuTransition reads this flag to decide whether to save records, so leaving before
        // this point saves none.
        board->levelStarted = true;
        board->startGame();
        board->turnOnLetters();
    }
}

void UIManagerScript::startCountdown() {
    phase.enter(Phase::Countdown);
    // The handle joins the level's other sequences, so stopLevelEntry ends the countdown along
    // with them.
    levelEntry_.push_back(startSequence(timerStart()));
}

// A start from the menu adds three handles: levelTransition, gameTransition and timerStart.
// Emptying the list afterwards keeps the next level from stopping old ones again.
void UIManagerScript::stopLevelEntry() {
    for (platform::SequenceHandle& entry : levelEntry_)
        stopSequence(entry);
    levelEntry_.clear();
}

// ---- Back to the menu ----------------------------------------------------------------------

bool UIManagerScript::startMenuTransition() {
    // On refusal nothing has been touched yet, and the caller learns of it from the false result.
    if (!phase.allows(Way::ToMenu))
        return false;
    // A run left on the way keeps its records, as one that reached its end does.
    if (Master* board = Master::master; board != nullptr && board->levelStarted)
        board->saveRecords();
    if (DailyRace* daily = DailyRace::instance)
        daily->leave();  // before the menu selects the level it returns to
    // No level may go on entering, counting down, playing or finishing unseen behind the menu.
    stopSequence(transition_);
    // The level's sequences were started on their own, so stopping transition_ does not end them;
    // left running, gameTransition could still start the board behind the menu.
    stopLevelEntry();
    phase.enter(Phase::Menu, true);
    menuTransition_ = startSequence(menuTransition());
    return true;
}

// Clears the course and closes play, flies the bird home while the scenery sinks and rises, then
// brings the menu back. The waits add up to about three seconds, and the pointers to other
// components are mostly fetched anew after a wait.
platform::Sequence UIManagerScript::menuTransition() {
    Master* board = Master::master;
    fadeEndcard(resultStars, resultText, 0.0f, 0.1f);
    if (LevelManagerScript* course = LevelManagerScript::instance)
        course->DestroyAllObjects();
    if (ShuffleButtonScript::instance != nullptr)
        ShuffleButtonScript::instance->timerStop();
    toggleObjects(true);
    if (board != nullptr) {
        // startMenuTransition has already read levelStarted for the records; clearing it any
        // earlier would lose them.
        board->levelStarted = false;
        board->startedLevel = false;  // play closes: the clock stops counting
    }
    setText(timer, "");
    fadeBoxes();
    fadeEndcardAway(0.25f);
    if (EndcardScript* endcard = EndcardScript::instance)
        endcard->nextLevel();  // the backdrop and the stars go with the end card
    if (StatsManagerScript* stats = StatsManagerScript::instance) {
        stats->hideVideo();
        stats->timeStarted = false;
    }
    if (AnimationManagerScript::instance != nullptr)
        AnimationManagerScript::instance->fadeOut();
    co_await platform::wait(0.15);

    newImages();
    if (levelSelectParent != nullptr)
        levelSelectParent->raycastTarget = true;
    fadeMenuBackdrop(kMenuBackdrop, 1.0f);
    showGameDisplay(false, 0.25f);
    fadeEndcard(gamebuttons, gameTexts, 0.0f, 0.15f);
    showMenuButton(false, 0.15f);  // the back key leaves it on show
    co_await platform::wait(0.25);

    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->switchSongs(true);
    flap();
    co_await platform::wait(0.25);

    flap();
    // Undoes the flight of levelTransition: the bird returns to the stored menu pose within a
    // second, which is over before the scenery starts to rise.
    if (menubird != nullptr) {
        tweensOf(*this)
            .moveLocal(*menubird, menuBirdPosition, 1.0f)
            .setEase(platform::Ease::InOutQuad);
        tweensOf(*this).rotateLocal(*menubird, menuBirdRotation, 1.0f);
    }
    co_await platform::wait(0.15);

    flap();
    if (LevelManagerScript* course = LevelManagerScript::instance) {
        // The course is stopped before it is put back, so it does not move off its starting
        // position again.
        course->stopMoving();
        course->resetPositionOfLevel();
    }
    setBoardScale(boardArea, 0.0f, 0.25f);
    moveScenery(engine(), kSceneryDrop);
    placeSpawnMarker(kSceneryDrop);
    // The two waits together last the one second moveScenery needs, so the pieces have reached the
    // bottom before the rise begins. A shorter wait would set two tweens on the same height.
    co_await platform::wait(0.75);
    co_await platform::wait(0.25);

    birdAnimation(5);
    // The marker is back at 0 at once, while the pieces take until the end of the 0.75 second wait
    // below; makeScenery comes after that.
    placeSpawnMarker(0.0f);
    moveScenery(engine(), 0.0f);
    co_await platform::wait(0.25);

    birdAnimation(6);
    fadeOut(menuUI, menuTexts, 1.0f, 0.25f);
    fadeOut(UIElements, textElements, 1.0f, 0.25f);
    co_await platform::wait(0.75);

    GUI_Btns::gameStarted = false;
    if (PlayerScript* player = PlayerScript::instance)
        player->updateWorlds();
    if (Example02Scene* list = Example02Scene::instance)
        list->makeCells(0);  // selects the level just played
    // Looked up again, because the pointer taken at the start is nearly three seconds old and the
    // board may have gone since.
    if ((board = Master::master) != nullptr)
        board->turnOffLetters();
    show(gameUIParent, false);
    show(worldSelectParent, true);
    show(menuUIParent, true);
    hideUIButtons(false);
    // Takes back the zero scale that levelTransition gave the list; without this the list would
    // stay invisible.
    if (levelSelect != nullptr)
        levelSelect->transform.localScale = platform::Vec3::one();
    co_await platform::wait(0.25);

    if (PlayerScript* player = PlayerScript::instance)
        player->changeWorld();
    makeScenery();
    // startMenuTransition entered this phase before anything moved; the arrival is reported only
    // here, after the last step.
    phase.arrive(Phase::Menu);
}

// ---- Opening -------------------------------------------------------------------------------

void UIManagerScript::openOnMenu() {
    // Reaches the state menuTransition ends in, but without waits: the bird, the backdrop and the
    // board are set directly or with a length of 0 seconds.
    phase.enter(Phase::Menu);
    GUI_Btns::gameStarted = false;  // a scene opened again starts with no game
    show(menuUIParent, true);
    toggleObjects(true);
    setBoardScale(boardArea, 0.0f, 0.0f);
    if (PlayerScript* player = PlayerScript::instance; player && player->bokeh)
        player->bokeh->setAlpha(kMenuBackdrop);  // at once: the world's tint keeps this alpha
    if (levelSelectParent != nullptr)
        levelSelectParent->raycastTarget = true;
    if (menubird != nullptr) {
        menubird->transform.localPosition = menuBirdPosition;
        menubird->transform.localRotation = menuBirdRotation;
    }
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->switchSongs(true);
    makeScenery();
}

// Gives the bird the pose it has after levelTransition, without its animation. The phase is left
// as it is and no sequence is started, so entering the level remains the caller's task.
void UIManagerScript::closeMenuAtOnce() {
    show(menuUIParent, false);
    toggleObjects(false);
    GUI_Btns::gameStarted = true;
    if (menubird != nullptr && endbird != nullptr) {
        menubird->transform.localPosition = endbird->transform.localPosition;
        menubird->transform.localRotation = endbird->transform.localRotation;
    }
}

}  // namespace plumtrel
