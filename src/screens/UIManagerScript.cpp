/*
 * Drives the game's screens as coroutines that wait between steps, so each chain spreads its fades
 * and state changes over many frames. timerStart counts down, resets the run through startRun and
 * opens play. The finish events lead to finishLevel, whose verdict splits on the star count;
 * showEndCardAnimation then leads to the end card, and nextLevelTransition or restartTransition
 * leads back to a new countdown. The phase object and the stored sequence handles are the shared
 * state: phaseChanged stops whatever belongs to the phase being left. Other managers are reached
 * through static instance pointers, which are checked for null before use.
 */
#include "screens/UIManagerScript.hpp"

#include <algorithm>  // Required for: std::erase_if, std::max
#include <cmath>      // Required for: std::floor
#include <cstdio>     // Required for: std::snprintf
#include <string>

#include "ads/AdScript.hpp"
#include "board/BoardEvents.hpp"
#include "board/Master.hpp"
#include "board/ShuffleButtonScript.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/Device.hpp"
#include "platform/io/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiLine.hpp"
#include "platform/world/Animator.hpp"
#include "platform/world/Rigidbody.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/daily/DailyRace.hpp"
#include "progress/levels/Example02Scene.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/RaceEvents.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/course/WorldManagerScript.hpp"
#include "race/rivals/EnemyManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/ScreenSteps.hpp"
#include "screens/level/EndcardScript.hpp"
#include "screens/level/FinishCelebration.hpp"
#include "screens/level/LevelSetup.hpp"

namespace plumtrel {

// Null until created() claims it; onDestroy() gives it back. Code that runs after a wait has to
// read it again rather than keep an old copy.
UIManagerScript* UIManagerScript::instance = nullptr;

namespace {

constexpr int kCoinsForTheDoubleOffer = 11;  // the offer needs more than one coin tile's 10
constexpr float kButtonsFade = 0.25f;  // seconds in which the in-level buttons fade at the end
constexpr float kOfferFade = 0.25f;    // seconds of the out-of-time panel's fades
constexpr double kFanfareDelay = 0.5;  // seconds from the verdict COMPLETE to its fanfare

// One digit after the point, where std::to_string would print six: 42.34 becomes "42.3". snprintf
// never writes past the 32 bytes and ends the text with a terminator even if it has to cut it.
std::string oneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// The label of a statistics box: its object's second child.
platform::Text* valueLabel(platform::Object& box) {
    // A box with fewer than two children yields null, which setText and fadeBoxParts both accept,
    // so an incomplete box is left without its text instead of failing.
    return box.childCount() > 1 ? box.child(1).get<platform::Text>() : nullptr;
}

// The first child holds the caption; only its alpha is changed here, the wording stays as the
// scene set it.
platform::Text* captionLabel(platform::Object& box) {
    return box.childCount() > 0 ? box.child(0).get<platform::Text>() : nullptr;
}

// The counterpart of switchSongs(true) in finishLevel. Both ways out of the end card call it, so
// the finish's song does not run on into the next run.
void switchToLevelMusic() {
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->switchSongs(false);
}

}  // namespace

void UIManagerScript::toggleObjects(bool shown) {
    show(menuParent, shown);
}

// ---- Fades ---------------------------------------------------------------------------------

void UIManagerScript::fadeEndcard(const std::vector<platform::Image*>& images,
                                  const std::vector<platform::Text*>& texts, float fade,
                                  float duration) {
    // The pointers in both lists are used without a null check, unlike the single optional parts
    // elsewhere in this class, so a list must never hold a null entry.
    platform::Tweens& tweens = engine().tweens();
    for (platform::Image* image : images) {
        tweens.alpha(*image, fade, duration);
        if (auto* button = image->object().get<platform::Button>()) {
            // An exact comparison: a fade to 0.99 would look finished but leave the button dead.
            // Pass the literal 1.0f to make a group usable. The flags change at once, not when the
            // tween ends, so a button fading out takes no presses during the fade.
            bool shown = fade == 1.0f;
            button->interactable = shown;
            image->raycastTarget = shown;
        }
    }
    for (platform::Text* text : texts)
        tweens.alpha(*text, fade, duration);
}

// Differs from fadeEndcard only for images without a button: those are made to catch presses on a
// fade to 1, whereas fadeEndcard leaves their flag alone.
void UIManagerScript::fadeOut(const std::vector<platform::Image*>& images,
                              const std::vector<platform::Text*>& texts, float fade,
                              float duration) {
    platform::Tweens& tweens = engine().tweens();
    for (platform::Image* image : images)
        tweens.alpha(*image, fade, duration);
    const bool shown = fade == 1.0f;
    for (platform::Image* image : images) {
        auto* button = image->object().get<platform::Button>();
        if (shown)
            image->raycastTarget = true;
        // For an image with a button, the flag follows the fade both ways, so this overrides what
        // the line above has set.
        if (button != nullptr) {
            image->raycastTarget = shown;
            button->interactable = shown;
        }
    }
    for (platform::Text* text : texts)
        tweens.alpha(*text, fade, duration);
}

// The read-outs and their backings are separate lists with separate alphas, yet must move
// together; call this instead of either fade alone.
void UIManagerScript::showGameDisplay(bool shown, float duration) {
    fadeOut(gameUI, gameTexts, shown ? 1.0f : 0.0f, duration);
    showHudBackings(shown, duration);
}

void UIManagerScript::showHudBackings(bool shown, float duration) {
    platform::Tweens& tweens = engine().tweens();
    // Each backing has its own full alpha, asked for at the moment it comes back, so a value that
    // changed while hidden is picked up. The function is not called when hiding, but it must be
    // set before the first fade in, as calling an empty std::function throws.
    for (const Backing& backing : hudBackings)
        tweens.alpha(*backing.graphic, shown ? backing.shown() : 0.0f, duration);
}

// Returns false and drops the given sequence while a transition or the way back to the menu runs;
// a refused request is not queued for later.
bool UIManagerScript::startTransition(platform::Sequence transition) {
    if (transitionRunning())
        return false;
    transition_ = startSequence(std::move(transition));
    return true;
}

bool UIManagerScript::transitionRunning() const {
    // Both handles count, since the menu transition is kept apart from the others so that it can
    // stop them. The countdown and the finish chain are held in other lists and do not block a
    // transition here.
    return isRunning(transition_) || isRunning(menuTransition_);
}

// ---- Countdown -----------------------------------------------------------------------------

platform::Sequence UIManagerScript::timerStart() {
    // The clock is refilled before the first wait, so the old run's remaining time is gone well
    // before startRun sets the clock going.
    StatsManagerScript* stats = StatsManagerScript::instance;
    if (stats != nullptr)
        stats->timer = stats->timerEnd;
    if (Master* board = Master::master) {
        setText(board->scoreText, "0");
        // finishLevel reads this count for the double-coins offer, so coins of the previous run
        // must not be carried over.
        board->currentCoins = 0;
    }
    // Takes the values 1, 0 and -1: READY at 1, GO! at 0, and -1 ends the loop. With the waits,
    // READY comes at 0.5 s, GO! at 1.0 s and open play at 1.75 s.
    int timerNum = 1;
    co_await platform::wait(0.5);
    while (timerNum >= 0) {
        // Looked at only at the top of each round, so at 0.5 s and again at 1.0 s, not in the
        // middle of a wait.
        if (timerSkip) {
            // A skipped countdown still opens play with a running clock, and the next level
            // counts down again.
            timerSkip = false;
            startRun();
            openPlay();
            co_return;
        }
        if (timerNum != 0) {
            if (timer != nullptr) {
                timer->text = "READY";
                timer->setAlpha(1.0f);  // the last "GO!" faded the label out
            }
            if (AudioManagerScript::instance != nullptr)
                AudioManagerScript::instance->playBeep(false);
            timerNum -= 1;
            co_await platform::wait(0.5);
            continue;
        }
        if (menuAnim != nullptr)
            menuAnim->setTrigger("Flap");
        if (AudioManagerScript::instance != nullptr) {
            AudioManagerScript::instance->playFlap();
            AudioManagerScript::instance->playBeep(true);
        }
        toggleObjects(false);
        if (timer != nullptr) {
            timer->text = "GO!";
            timer->setAlpha(1.0f);
            // The delay of 0.5 s and the fade of 0.25 s add up to the 0.75 s waited below, so the
            // label has just vanished when its text is cleared and play opens.
            engine().tweens().alpha(*timer, 0.0f, 0.25f).setDelay(0.5f);
        }
        // The clock starts with GO! itself, 0.75 s before openPlay.
        startRun();
        co_await platform::wait(0.75);
        setText(timer, "");
        timerNum -= 1;
        openPlay();
    }
}

// Shared by the countdown, its skipped form and startLevel, so every way into a run starts from
// the same reset state. It does not open play; that is openPlay's part.
void UIManagerScript::startRun() {
    if (statsBar != nullptr)
        statsBar->value = 0.0f;
    if (StatsManagerScript* stats = StatsManagerScript::instance)
        stats->UpdateTime(true);
    if (LevelManagerScript* course = LevelManagerScript::instance) {
        if (course->progressGoal != nullptr)
            course->progressGoal->value = 0.0f;
        course->showDistanceLeft();  // the speed loop takes over once the flight has sped up
    }
    if (StatsManagerScript* stats = StatsManagerScript::instance)
        stats->resetStats();
    if (ShuffleButtonScript::instance != nullptr)
        ShuffleButtonScript::instance->timerStart();
    if (EndcardScript::instance != nullptr) {
        // Both flags still hold the last run's outcome. finishLevel sets newBest again only for a
        // won level outside the daily race, so without this reset an old record could be announced
        // for a later run.
        EndcardScript::instance->levelEnded = false;
        EndcardScript::instance->newBest = false;
    }
    const PlayerScript* player = PlayerScript::instance;
    const LevelManagerScript* course = LevelManagerScript::instance;
    // The board is given the level's stored best to start from, or 0 when the player or the course
    // is absent.
    if (Master* board = Master::master)
        board->startLevelScore(
            player != nullptr && course != nullptr ? player->levelBestScore(course->levelID) : 0);
}

// Called last in the countdown, after startRun, so the phase opens only once the run's totals have
// been reset.
void UIManagerScript::openPlay() {
    phase.openPlay();
    if (Master* board = Master::master) {
        board->startedLevel = true;
        board->isATimer = false;
    }
    if (AdScript::Instance != nullptr)
        AdScript::Instance->levelStarted();
}

platform::Sequence UIManagerScript::startLevel() {
    Master* board = Master::master;
    LevelManagerScript* course = LevelManagerScript::instance;
    if (menuAnim != nullptr)
        menuAnim->setTrigger("Flap");
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->playFlap();
    if (course != nullptr) {
        course->velocity = 1.1f;
        course->startMoving();
    }
    fadeEndcard(gamebuttons, gameTexts, 1.0f, 0.25f);
    if (board != nullptr)
        board->levelStarted = true;
    showMenuButton(true, 0.25f);
    toggleObjects(false);
    startRun();
    if (board != nullptr)
        board->startedLevel = true;
    makeScenery();
    if (course != nullptr) {
        const PlayerScript* player = PlayerScript::instance;
        course->initLevels(player != nullptr ? player->levelChoice() : std::nullopt);
    }
    // The only suspension in this function. It is also what makes the function a coroutine:
    // without a co_await or co_return it would be a plain function that ends without returning a
    // Sequence.
    co_await platform::nextFrame();
}

// ---- The finish ----------------------------------------------------------------------------

void UIManagerScript::startFinish(LevelManagerScript& course) {
    phase.enter(Phase::Finishing, true);
    // Handles of finished chains are dropped first, so the list does not grow by one or more
    // entries with each level played.
    std::erase_if(levelEnd_, [this](platform::SequenceHandle run) { return !isRunning(run); });
    levelEnd_.push_back(startSequence(course.fadeOutSequence(), course));
}

void UIManagerScript::startFinishLevel() {
    levelEnd_.push_back(startSequence(finishLevel()));
}

// Stopping the sequences alone is not enough: the stars and the confetti run on their own
// components and have to be ended separately. Clearing the list makes a second call find no
// sequence to stop.
void UIManagerScript::stopLevelEnd() {
    for (platform::SequenceHandle& run : levelEnd_)
        stopSequence(run);
    levelEnd_.clear();
    if (EndcardScript* endcard = EndcardScript::instance)
        endcard->stopStars();
    if (celebration != nullptr)
        celebration->clear();
}

platform::Sequence UIManagerScript::finishLevel() {
    Master* board = Master::master;
    StatsManagerScript* stats = StatsManagerScript::instance;
    if (board != nullptr) {
        board->startedLevel = false;
        setText(board->bonusPreview, "");
        board->stopMultiply();
    }
    if (stats != nullptr)
        stats->hideVideo();
    if (lineRenderer != nullptr)
        lineRenderer->points.clear();
    if (ShuffleButtonScript::instance != nullptr)
        ShuffleButtonScript::instance->timerStop();
    if (stats != nullptr) {
        // Ends what UpdateTime(true) began in startRun, and comes before the average is worked out
        // so that the clock no longer runs meanwhile.
        stats->UpdateTime(false);
        stats->UpdateAverage();
    }
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->switchSongs(true);
    if (board != nullptr)
        board->levelStarted = false;

    setText(completeText, "");  // the verdict of an earlier run must not show meanwhile
    fadeEndcard(resultStars, resultText, 1.0f, 0.15f);
    const int doubleChance = engine().random().range(0, 3);
    const int coins = board != nullptr ? board->currentCoins : 0;
    // Both conditions must hold: a draw of 0 with 10 coins hides the offer, a draw of 0 with 11
    // shows it, and any other draw hides it whatever the coins.
    show(doubleCoinButton, doubleChance == 0 && coins >= kCoinsForTheDoubleOffer);

    // No stars means a failed run, and a missing end card component counts as none, so the code
    // below takes the failed branch then too.
    const int stars = EndcardScript::instance != nullptr ? EndcardScript::instance->stars : 0;
    // A failed run's figures stand where the offer sits under a won level's panel.
    if (doubleCoinButton != nullptr)
        doubleCoinButton->setAnchoredPosition(stars == 0 ? doubleCoinsFailed : doubleCoinsWon);
    if (stars == 0) {
        co_await platform::wait(1.0);
        show(nextButton, false);
        show(nextLevelButton, false);
        show(retryLevelButton, true);
        setText(completeText, "FAILED");
        engine().device().announce("Level failed");
        fadeEndcard(endcardUI, endcardText, 1.0f, 0.25f);
        show(endcardParent, true);
        enableRetryButton();
        showFailedRun();
        if (completeText != nullptr)
            engine().tweens().alpha(*completeText, 1.0f, 0.1f);
        if (levelEndText != nullptr)
            engine().tweens().alpha(*levelEndText, 1.0f, 0.1f);
        // A failed run rests in the same phase as a won one but starts no count-up, and returns
        // before anything is stored.
        phase.enter(Phase::Result);
        co_return;
    }
    EndcardScript* endcard = EndcardScript::instance;
    LevelManagerScript* course = LevelManagerScript::instance;
    // The level played, not the selection; the daily race stores no stars or best for the
    // level whose settings it raced.
    const bool daily = DailyRace::instance != nullptr && DailyRace::instance->active();
    // Storing needs both the player and the course, as the level number comes from the course.
    if (PlayerScript* player = PlayerScript::instance;
        player != nullptr && course != nullptr && !daily) {
        const int level = course->levelID;
        // Beside the stars, inside the finish's one save.
        const bool beaten = board != nullptr && player->raiseLevelBest(level, board->levelScore);
        // Kept for later: showEndCardAnimation hands it to the score's count-up when the end card
        // opens.
        if (endcard != nullptr)
            endcard->newBest = beaten;
        player->levelComplete(level, stars);
    }
    setText(completeText, "COMPLETE");
    if (celebration != nullptr) {
        celebration->hideFailedRun(0.0f);
        show(celebration->failedFigures, false);
        celebration->burst();
    }
    engine().device().announce("Level complete, " + std::to_string(stars) +
                               (stars == 1 ? " star" : " stars"));
    if (course != nullptr)
        course->finish();
    show(nextButton, true);
    show(nextLevelButton, false);
    show(retryLevelButton, false);
    show(endcardParent, true);
    fadeEndcard(gamebuttons, settingsText, 0.0f, 0.25f);
    // Entered before the count-up starts, because the count-up belongs to this phase and
    // phaseChanged stops it when the phase is left.
    phase.enter(Phase::Result);
    startCountUp();
    // The fanfare follows the goal's brass call as its last chord fades.
    co_await platform::wait(kFanfareDelay);
    if (AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->playFanfare();
    // Subtracting the fanfare's delay keeps the total fixed: 0.5 + 0.75 + 0.75 puts the camera's
    // glide 2.0 s after the panel, and a changed kFanfareDelay of up to 1.25 would not shift it.
    co_await platform::wait(1.25 - kFanfareDelay);
    co_await platform::wait(0.75);
    if (board != nullptr && board->worldCam != nullptr) {
        if (auto* body = board->worldCam->get<platform::Rigidbody>())
            body->velocity = platform::Vec3::forward() * 3.1f;
    }
}

// Values whose source is absent keep the defaults of FailedRun, so the figures are shown even
// without a board or statistics.
void UIManagerScript::showFailedRun() {
    if (celebration == nullptr)
        return;
    FailedRun run;
    if (const Master* board = Master::master) {
        run.score = board->levelScore;
        const LevelManagerScript* course = LevelManagerScript::instance;
        if (course != nullptr && board->bird != nullptr) {
            const float flown = board->bird->position().z;
            // Both figures are rounded down and held at 0 or above. With a goal at 500 and the
            // bird at 120.6, flown is 120 and the shortfall is floor(379.4) = 379, so the two need
            // not add up to the goal.
            run.flown = static_cast<int>(std::max(0.0f, std::floor(flown)));
            // Whole metres as the distance box counts them.
            run.shortOfTheGoal =
                static_cast<int>(std::max(0.0f, std::floor(course->goalDistance - flown)));
        }
    }
    if (const StatsManagerScript* stats = StatsManagerScript::instance)
        run.words = stats->totalWords;
    celebration->showFailedRun(run, 0.25f);
}

// Two image lists make up the end card on leaving, and the failed run's figures are held by the
// celebration; missing one of the three would leave parts standing over the next run.
void UIManagerScript::fadeEndcardAway(float duration) {
    fadeEndcard(endcardUI, endcardText, 0.0f, duration);
    fadeEndcard(endcardUIOut, endcardText, 0.0f, duration);
    if (celebration != nullptr)
        celebration->hideFailedRun(duration);
}

void UIManagerScript::enableRetryButton() {
    enableButtonOf(retryText);
}

// Runs in steps: the count-up goes at 0.15 s, the stars burst at 0.3 s, and the boxes and the card
// come in at 1.05 s, when the phase arrives at EndCard.
platform::Sequence UIManagerScript::showEndCardAnimation() {
    fadeEndcard(resultStars, resultText, 0.0f, 0.15f);
    if (StatsManagerScript* stats = StatsManagerScript::instance) {
        setText(stats->timerText, "");
        if (stats->timerBar != nullptr)
            stats->timerBar->value = 0.0f;
    }
    if (LevelManagerScript* course = LevelManagerScript::instance) {
        setText(course->distanceDifference, "");
        if (course->progressGoal != nullptr)
            course->progressGoal->value = 1.0f;
    }
    platform::Tweens& tweens = engine().tweens();
    // Counts an unsigned index down to 0: the test comes before the decrement takes effect in the
    // body, so the last round has band 0 and an empty list has no round.
    for (std::size_t band = birdObjects.size(); band-- > 0;) {
        if (auto* image = birdObjects[band]->get<platform::Image>())
            tweens.alpha(*image, 0.0f, 0.25f);
    }
    co_await platform::wait(0.15);
    // phaseChanged leaves the count-up's parts standing when the next phase is EndCard, so they
    // have to be removed here.
    takeCountUpAway();
    co_await platform::wait(0.15);
    if (EndcardScript::instance != nullptr)
        EndcardScript::instance->showStars();
    if (AnimationManagerScript::instance != nullptr)
        AnimationManagerScript::instance->fadeOut();
    show(doubleCoinButton, false);
    const bool completed =
        EndcardScript::instance != nullptr && EndcardScript::instance->stars != 0;
    show(nextButton, false);
    show(nextLevelButton, completed);
    show(retryLevelButton, !completed);
    co_await platform::wait(0.75);
    updateBoxes();
    if (celebration != nullptr && StatsManagerScript::instance != nullptr) {
        celebration->countScore(
            StatsManagerScript::instance->totalScore,
            EndcardScript::instance != nullptr && EndcardScript::instance->newBest);
    }
    fadeEndcard(endcardUI, endcardText, 1.0f, 0.25f);
    phase.arrive(Phase::EndCard);
}

void UIManagerScript::updateBoxes() {
    if (const StatsManagerScript* stats = StatsManagerScript::instance) {
        // The order is the order of the boxes in the scene, so moving an entry here puts a value
        // under the wrong caption.
        const std::string values[] = {
            std::to_string(stats->totalScore) + "<size=75>PTS</size>",
            std::to_string(stats->topSpeed) + "<size=75>MPH</size>",
            std::to_string(stats->totalWords),
            std::to_string(stats->totalLetters),
            oneDecimal(stats->totalTime) + " <size=50>SECS</size>",
            oneDecimal(stats->averagePointPerWord),
            stats->longestWord,
        };
        // Stops at the shorter of the two lists, so fewer boxes than values drop the last values
        // and extra boxes keep their text.
        for (std::size_t i = 0; i < boxes.size() && i < std::size(values); ++i)
            setText(valueLabel(*boxes[i]), values[i]);
    }
    fadeBoxParts(0.25f, 0.15f, 1.0f);
}

void UIManagerScript::fadeBoxes() {
    fadeBoxParts(0.0f, 0.0f, 0.0f);
}

// Each fade takes 0.15 s, whatever the target. The backdrop, the title, a box's image and either
// label may be missing, but the entries of boxes themselves must not be null.
void UIManagerScript::fadeBoxParts(float backdrop, float boxImages, float labels) {
    platform::Tweens& tweens = engine().tweens();
    if (boxRect != nullptr) {
        if (auto* image = boxRect->get<platform::Image>())
            tweens.alpha(*image, backdrop, 0.15f);
    }
    if (statTitle != nullptr)
        tweens.alpha(*statTitle, labels, 0.15f);
    for (platform::Object* box : boxes) {
        if (auto* image = box->get<platform::Image>())
            tweens.alpha(*image, boxImages, 0.15f);
        for (platform::Text* label : {valueLabel(*box), captionLabel(*box)}) {
            if (label != nullptr)
                tweens.alpha(*label, labels, 0.15f);
        }
    }
}

// ---- Next level and replay -----------------------------------------------------------------

platform::Sequence UIManagerScript::nextLevelTransition() {
    LevelManagerScript* course = LevelManagerScript::instance;
    switchToLevelMusic();
    fadeBoxes();
    // Has to come before makeScenery further down, so that the new scenery starts from the
    // beginning of the course.
    resetScenerySpawn();
    if (Master* board = Master::master)
        board->GUIstuff("next");
    if (course != nullptr) {
        course->updateWorld();
        course->resetWorld();
    }
    fadeEndcardAway(0.25f);
    co_await platform::wait(0.25);

    // Read again, because frames have passed during the wait and the pointer taken at the top may
    // no longer be the live instance.
    if ((course = LevelManagerScript::instance) != nullptr)
        showLevelEndText(course->levelID);
    if (PlayerScript* player = PlayerScript::instance)
        player->updateLetters();  // a new world may deal a larger hand
    makeScenery();
    if ((course = LevelManagerScript::instance) != nullptr) {
        // Copies the text that showLevelEndText has just written, so this must stay after that
        // call.
        if (course->levelText != nullptr && levelEndText != nullptr)
            course->levelText->text = levelEndText->text;
        course->makeGoals();
    }
    showGameDisplay(true, 0.25f);
    fadeEndcard(gamebuttons, gameTexts, 1.0f, 0.25f);
    show(endcardParent, false);
    startCountdown();
    co_await platform::wait(1.0);

    // Falls about 1 s after the countdown began, around GO! and 0.75 s before an unskipped
    // countdown opens play, so the fresh hand is in place by then.
    refillBoard();
    // Nothing follows this wait; it keeps the transition running for another second, during which
    // startTransition turns down further requests.
    co_await platform::wait(1.0);
}

// Unlike nextLevelTransition, this neither updates nor resets the world and deals no new letters
// for the player, since the level stays the same.
platform::Sequence UIManagerScript::restartTransition() {
    show(doubleCoinButton, false);
    fadeEndcard(resultStars, resultText, 0.0f, 0.15f);
    co_await platform::wait(0.25);
    co_await platform::wait(0.15);

    switchToLevelMusic();
    fadeBoxes();
    resetScenerySpawn();
    if (Master* board = Master::master)
        board->GUIstuff("restartButton");
    fadeEndcardAway(0.5f);
    if (EndcardScript* endcard = EndcardScript::instance)
        endcard->nextLevel();
    co_await platform::wait(0.5);

    if (LevelManagerScript* course = LevelManagerScript::instance) {
        showLevelEndText(course->levelID);
        course->makeGoals();
    }
    startCountdown();
    co_await platform::wait(1.0);

    makeScenery();
    showGameDisplay(true, 0.25f);
    fadeEndcard(gamebuttons, gameTexts, 1.0f, 0.25f);
    show(endcardParent, false);
    // The board's own restart goes before refillBoard, so that the hand dealt there is the one the
    // run begins with.
    if (Master* board = Master::master)
        board->restart();
    refillBoard();
    co_await platform::wait(1.0);
}

// The old tiles are cleared before the letters are turned on. Setting levelStarted at the end
// undoes what finishLevel cleared, once the course and the rivals have been put in motion or back
// in place.
void UIManagerScript::refillBoard() {
    if (Master* board = Master::master) {
        board->clearAllLetterTilesNext();
        board->turnOnLetters();
        board->resetMultiply();
    }
    if (LevelManagerScript* course = LevelManagerScript::instance)
        course->startMoving();
    if (EnemyManagerScript* race = EnemyManagerScript::instance)
        race->resetBirdPos();
    if (Master* board = Master::master)
        board->levelStarted = true;
}

void UIManagerScript::showLevelEndText(int level) {
    setText(levelEndText, "LEVEL " + std::to_string(level));
}

// ---- The phase -----------------------------------------------------------------------------

void UIManagerScript::phaseChanged(Phase left, Phase entered) {
    // Whatever ends the confirmation, a NO or a move to the menu, comes through here, so the hold
    // on game time is released on each way out.
    if (left == Phase::Covered) {
        engine().covers().close(confirmation_);
        confirmation_ = 0;
    }
    const auto levelEnd = [this](Phase p) {
        if (p == Phase::Covered)
            p = phase.covered();  // the confirmation only holds what lies under it
        return p == Phase::Finishing || p == Phase::Result || p == Phase::EndCard;
    };
    // The finish glides the view on and bursts the stars; none of it may follow the player to
    // the menu or into the next run.
    if (levelEnd(left) && !levelEnd(entered))
        stopLevelEnd();
    // The count-up belongs to the result panel: NEXT, RETRY or the menu stop it mid-count.
    const auto onResult = [this](Phase p) {
        return (p == Phase::Covered ? phase.covered() : p) == Phase::Result;
    };
    if (onResult(left) && !onResult(entered)) {
        stopCountUp();
        if (entered != Phase::EndCard)  // the end card takes its parts away itself
            hideCountUp();
    }
}

void UIManagerScript::coverWithConfirmation(std::function<void()> onBack) {
    if (!phase.allows(Way::Confirmation))
        return;
    // The id is stored before the phase changes, so phaseChanged has it to close when Covered is
    // left. While the phase does not allow a confirmation, the call returns above and opens no
    // cover.
    confirmation_ = engine().covers().open({"", {}, std::move(onBack)});
    phase.enter(Phase::Covered);
}

void UIManagerScript::uncover() {
    if (phase.current() == Phase::Covered)
        phase.enter(phase.covered());
}

void UIManagerScript::update() {
    // The menu takes presses only at rest: not while START, a screen or the way back moves.
    if (menuShield != nullptr)
        menuShield->raycastTarget = !phase.allows(Way::Select);
    if (timerGoing)
        readOutCount();
}

// ---- Engine hooks --------------------------------------------------------------------------

void UIManagerScript::created() {
    platform::claimInstance(instance, *this);
    phase.onChange = [this](Phase left, Phase entered) { phaseChanged(left, entered); };
    // Only the component that holds the instance listens. A second one would otherwise answer
    // every event too and start each finish twice.
    if (instance == this)
        listenToEvents();
}

void UIManagerScript::listenToEvents() {
    platform::EventHub& events = engine().events();
    heard.listen<MenuAsked>(events, MenuAsked::screensOrder,
                            [this](const MenuAsked&) { startMenuTransition(); });
    heard.listen<FinishStarting>(
        events, 0, [this](const FinishStarting& finish) { startFinish(finish.course); });
    // The run is over: CHECK, SHUFFLE and BOOST fade and take no more presses.
    heard.listen<PlayEnded>(
        events, 0, [this](const PlayEnded&) { fadeEndcard(gamebuttons, {}, 0.0f, kButtonsFade); });
    heard.listen<FinishFaded>(events, 0, [this](const FinishFaded&) { toggleObjects(true); });
    // One event serves both directions: the offer's open flag picks whether the panel fades in or
    // out.
    heard.listen<OutOfTimeOffer>(events, 0, [this](const OutOfTimeOffer& offer) {
        fadeEndcard(outofTimeImage, outofTimeText, offer.open ? 1.0f : 0.0f, kOfferFade);
    });
}

// Durations of 0 put the groups in their hidden state without a visible fade, and the fades also
// switch off their buttons.
void UIManagerScript::start() {
    newImages();
    showGameDisplay(false, 0.0f);
    fadeEndcard(endcardUI, endcardText, 0.0f, 0.0f);
    fadeEndcard(endcardUIOut, endcardText, 0.0f, 0.0f);
    if (EndcardScript* endcard = EndcardScript::instance; endcard && endcard->background) {
        endcard->background->setAlpha(0.0f);
        // Alpha and presses are separate settings, so an invisible backdrop has to be told to let
        // presses through.
        endcard->background->raycastTarget = false;
    }
    show(endcardParent, false);
    show(gameUIParent, false);
}

void UIManagerScript::onDestroy() {
    // The handlers capture this object, so they must be gone before it is.
    heard.stopAll();
    engine().covers().close(confirmation_);  // game time must not stand still for good
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
