/*
 * Counts the level clock down and gathers the totals of the run. startTimer sets the clock's
 * ceiling and arms it; update then spends each frame's time, but only while the board's
 * startedLevel is also true. At zero the first time, showVideo halts the countdown and raises the
 * offer; hideVideo sets saidNo, after which running out again ends the run through the board.
 * Accepted words and time tiles arrive as board events, heard by the one object that holds the
 * instance.
 */
#include "race/StatsManagerScript.hpp"

#include <algorithm>  // Required for: std::max, std::min
#include <cmath>      // Required for: std::floor
#include <numeric>    // Required for: std::accumulate

#include "board/BoardEvents.hpp"
#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/ClockFormat.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/RaceEvents.hpp"
#include "race/rivals/EnemyManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"

namespace plumtrel {

StatsManagerScript* StatsManagerScript::instance = nullptr;

namespace {

constexpr float kWarningSeconds = 10.0f;  // the clock pulses and shows tenths from here

}  // namespace

// ---- Level clock ---------------------------------------------------------------------------

void StatsManagerScript::UpdateTime(bool reset) {
    if (reset) {
        startTimer();
        return;
    }
    // totalTime is engine time since startTimer, so it is independent of the seconds left and of
    // time tiles.
    totalTime = static_cast<float>(engine().time().time()) - startTime;
    timeStarted = false;
}

// Clears what the last run left behind (saidNo, bounced, the red read-out, the stars) before
// arming the clock. It needs the course's currentWorld and currentLevel to be set already.
void StatsManagerScript::startTimer() {
    platform::Tweens& tweens = engine().tweens();
    startTime = static_cast<float>(engine().time().time());
    if (radial != nullptr)
        tweens.fill(*radial, 1.0f, 0.0f);
    if (timerText != nullptr)
        tweens.color(*timerText, platform::Color::white(), 0.1f);
    saidNo = false;
    bounced = false;
    if (EnemyManagerScript* race = EnemyManagerScript::instance)
        race->resetStars();
    const LevelManagerScript* course = LevelManagerScript::instance;
    if (course != nullptr && course->currentWorld >= 0 &&
        course->currentWorld < static_cast<int>(course->allWorlds.size())) {
        const auto& world = course->allWorlds[static_cast<std::size_t>(course->currentWorld)];
        // With timeLevel 66, timeInterval 2 and currentLevel 3 the clock starts at 66 + 3 * 2 =
        // 72. A currentWorld outside the table leaves timer and timerEnd as they were.
        timerEnd = world.timeLevel + static_cast<float>(course->currentLevel) * world.timeInterval;
        timer = timerEnd;
    }
    timeStarted = true;
    // The race starts with the clock: the rivals leave the start line at GO.
    if (EnemyManagerScript* race = EnemyManagerScript::instance; race != nullptr && course)
        race->startRivals(course->goalDistance);
}

platform::Sequence StatsManagerScript::addTime(float time) {
    // The clock is raised before the first wait, which the TimeTileUsed listener relies on when it
    // reads timer straight afterwards. At 60 of 72 seconds, adding 15 gives 72, not 75.
    timer = std::min(timerEnd, timer + time);
    co_await platform::wait(0.25);
}

void StatsManagerScript::showVideo() {
    if (AnimationManagerScript* tiles = AnimationManagerScript::instance)
        tiles->fadeOut();
    LevelManagerScript* course = LevelManagerScript::instance;
    const bool farEnough = course != nullptr && course->progressGoal != nullptr &&
                           course->progressGoal->value >= 0.75f;
    // Below three quarters of the progress slider, or with no slider to read, the panel comes up
    // without its continue.
    if (!farEnough) {
        if (continueButton != nullptr)
            continueButton->setActive(false);
        if (continueText != nullptr)
            continueText->setActive(false);
    } else if (engine().random().value() >= 0.5f) {
        if (continueButton != nullptr)
            continueButton->setActive(true);
        if (continueText != nullptr)
            continueText->setActive(true);
    }
    // Clearing startedLevel makes counting false in the next update, so the offer is not raised
    // again on every frame.
    if (Master* board = Master::master)
        board->startedLevel = false;
    if (course != nullptr)
        course->stopMoving();
    isShowingVideo = true;
    if (nextButton != nullptr)
        nextButton->raycastTarget = true;
    engine().events().publish(OutOfTimeOffer{true});
}

void StatsManagerScript::hideVideo() {
    isShowingVideo = false;
    // Stays set until the next startTimer, so a run gets one offer at most.
    saidNo = true;
    if (nextButton != nullptr)
        nextButton->raycastTarget = false;
    engine().events().publish(OutOfTimeOffer{false});
}

platform::Sequence StatsManagerScript::bounceTime() {
    // Set before anything else, even the missing-label exit, because update would otherwise start
    // another pulse on every frame of the warning.
    bounced = true;
    if (timerText == nullptr)
        co_return;
    platform::Object& label = timerText->object();
    platform::Tweens& tweens = engine().tweens();
    const platform::Vec3 big{1.25f, 1.25f, 1.25f};
    // Captures by reference are sound across the waits because the locals live in the coroutine's
    // frame.
    const auto pulse = [&](platform::Vec3 to) {
        tweens.scale(label, to, 0.1f).setEase(platform::Ease::InOutFlash);
    };
    pulse(big);
    co_await platform::wait(0.1);
    pulse(platform::Vec3::one());
    co_await platform::wait(0.25);
    pulse(big);
    co_await platform::wait(0.1);
    pulse(platform::Vec3::one());
    tweens.color(*timerText, platform::Color::red(), 0.1f);
}

// ---- Run totals ----------------------------------------------------------------------------

void StatsManagerScript::resetStats() {
    pointArray.clear();
    averagePointPerWord = 0.0f;
    longestWordLetters = 0;
    totalScore = 0;
    topSpeed = 0;
    totalWords = 0;
    totalLetters = 0;
    longestWord.clear();
}

void StatsManagerScript::UpdateScore(int score) {
    // Scores come in as running totals, so they are compared and not summed: 40, 65, 50 leaves 65.
    totalScore = std::max(totalScore, score);
}

void StatsManagerScript::UpdateWords() {
    totalWords += 1;
}

void StatsManagerScript::UpdateLetters(int letters) {
    totalLetters += letters;
}

void StatsManagerScript::UpdateLongest(const std::vector<std::string>& ltrs) {
    std::string word;
    for (const std::string& letter : ltrs)
        word += letter;
    // Length is the number of entries, not the bytes of the joined word. A tie keeps the earlier
    // word.
    if (static_cast<int>(ltrs.size()) > longestWordLetters) {
        longestWordLetters = static_cast<int>(ltrs.size());
        longestWord = word;
    }
}

void StatsManagerScript::UpdateSpeed(int speed) {
    topSpeed = std::max(topSpeed, speed);
}

// The listener only appends points, so the mean is out of date until this is called. Points 4, 7
// and 10 give 7; no words give 0 instead of a division by zero.
void StatsManagerScript::UpdateAverage() {
    averagePointPerWord = pointArray.empty()
                              ? 0.0f
                              : std::accumulate(pointArray.begin(), pointArray.end(), 0.0f) /
                                    static_cast<float>(pointArray.size());
}

// ---- Engine hooks --------------------------------------------------------------------------

void StatsManagerScript::created() {
    platform::claimInstance(instance, *this);
    // A duplicate that failed to claim the instance must not count words or answer time tiles.
    if (instance == this)
        listenToTheBoard();
}

void StatsManagerScript::listenToTheBoard() {
    platform::EventHub& hub = engine().events();
    heard.listen<WordScored>(hub, WordScored::statsOrder, [this](const WordScored& e) {
        UpdateScore(e.score);
        UpdateWords();
        UpdateLetters(static_cast<int>(e.letters.size()));
        // The end card's points per word averages every accepted word, time tile or not.
        pointArray.push_back(static_cast<float>(e.points));
        UpdateLongest(e.letters);
    });
    heard.listen<TimeTileUsed>(hub, TimeTileUsed::clockOrder, [this](const TimeTileUsed& e) {
        const float before = timer;
        e.board.startSequence(addTime(e.seconds), *this);  // raises the clock at once
        // The read-out shows whole seconds, and the clock stops at its starting value: a
        // time tile near the top gains less than its seconds, or nothing.
        e.secondsShown = static_cast<int>(std::floor(timer) - std::floor(before));
    });
    heard.listen<PlayHoldAsked>(hub, PlayHoldAsked::statsOrder, [this](const PlayHoldAsked& e) {
        // Only ever raises held, so a hold set by another listener stands.
        if (isShowingVideo)
            e.held = true;
    });
}

void StatsManagerScript::showClock() {
    if (timerText == nullptr)
        return;
    timerText->text = timer >= kWarningSeconds ? wholeSeconds(timer) : tenthsOfSeconds(timer);
    // The size follows the length of the new text, so the text has to be set first.
    timerText->fontSize = clockFontSize(timerText->text.size());
}

void StatsManagerScript::update() {
    Master* board = Master::master;
    const bool counting = timeStarted && board != nullptr && board->startedLevel;
    if (counting) {
        // Kept to detect a crossed second: 5.02 to 4.99 ticks, 4.99 to 4.97 does not. A long frame
        // that crosses two seconds ticks once.
        const float before = timer;
        timer -= static_cast<float>(engine().time().deltaTime());
        // A tick each time the clock passes a whole second under ten, the last one at 1 s:
        // at 0 the run is over or the continue is offered.
        if (timer > 0.0f && timer < kWarningSeconds && std::floor(timer) != std::floor(before) &&
            AudioManagerScript::instance != nullptr) {
            AudioManagerScript::instance->playTick();
        }
        if (timer > 0.0f) {
            showClock();
            if (timerBar != nullptr && timerEnd > 0.0f) {
                engine().tweens().sliderValue(*timerBar, timer / timerEnd, 0.0f);
            }
        }
    }
    if (!counting || isShowingVideo)
        return;
    // Under one second no pulse starts, and between 0 and 1 neither branch runs.
    if (timer >= 1.0f && timer <= kWarningSeconds) {
        if (!bounced)
            startSequence(bounceTime());
    } else if (timer <= 0.0f) {
        // The bird passed the goal in the frame before: the speed loop has yet to see it.
        const LevelManagerScript* course = LevelManagerScript::instance;
        if (course != nullptr && course->reachedGoal())
            return;
        // The first run-out raises the offer; once it has been closed, the next one ends the run.
        if (saidNo) {
            board->GameOver();
        } else {
            showVideo();
        }
    }
}

void StatsManagerScript::onDestroy() {
    // The listeners capture this, so they must stop before the object goes.
    heard.stopAll();
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
