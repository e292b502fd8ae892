/*
 * Ranks the run in stars when the camera reaches the goal, and plays a bubble animation whenever
 * currentPosition changes. The star count is kept in EndcardScript, where 0 also means not ranked
 * yet; checkPlace sets it from the time left and shows the matching picture. The bubble is driven
 * separately: update compares currentPosition with tempPosition and calls the handlers in
 * OnVariableChange, the first of which is added in created.
 */
#include "race/EnemyManagerScript.hpp"

#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/TimeBands.hpp"
#include "screens/EndcardScript.hpp"

namespace plumtrel {

EnemyManagerScript* EnemyManagerScript::instance = nullptr;

namespace {

// starsShowing holds the picture of n stars at kNoStarPicture - n.
constexpr std::size_t kNoStarPicture = 3;

int storedStars() {
    const EndcardScript* endcard = EndcardScript::instance;
    return endcard != nullptr ? endcard->stars : 0;
}

void setStars(int stars) {
    if (EndcardScript* endcard = EndcardScript::instance)
        endcard->stars = stars;
}

// The seconds left on the level clock (none without the clock keeper).
float timeLeft() {
    const StatsManagerScript* stats = StatsManagerScript::instance;
    return stats != nullptr ? stats->timer : 0.0f;
}

}  // namespace

void EnemyManagerScript::checkPlace() {
    // While movingbird is set the stars are neither ranked nor cleared; resetBirdPos lifts this.
    if (movingbird)
        return;
    const LevelManagerScript* course = LevelManagerScript::instance;
    const Master* board = Master::master;
    if (course == nullptr || board == nullptr || board->worldCam == nullptr)
        return;
    if (course->currentWorld < 0 ||
        course->currentWorld >= static_cast<int>(course->allWorlds.size())) {
        return;
    }
    const auto& world = course->allWorlds[static_cast<std::size_t>(course->currentWorld)];
    if (board->worldCam->position().z >= world.gold) {
        // Ranked once, on the first pass at the goal: the clock runs on until the finish stops it.
        if (storedStars() == 0)
            setStars(starsForTimeLeft(world, course->currentLevel, timeLeft()));
        // Two stars give picture 3 - 2 = 1, and none gives picture 3.
        showStars(kNoStarPicture - static_cast<std::size_t>(storedStars()));
    } else {
        // Clearing the count before the goal matters: stars left from an earlier run would
        // otherwise keep the new one from being ranked.
        setStars(0);
        showStars(kNoStarPicture);
        if (starsToShow != nullptr)
            engine().tweens().alpha(*starsToShow, 0.0f, 0.0f);
    }
}

void EnemyManagerScript::resetStars() {
    setStars(0);
    if (starsToShow != nullptr)
        engine().tweens().alpha(*starsToShow, 0.0f, 0.0f);
    showStars(kNoStarPicture);
}

void EnemyManagerScript::resetBirdPos() {
    movingbird = false;
}

void EnemyManagerScript::VariableChangeHandler(int /*newVal*/) {
    startSequence(bubbleAnimation());
}

platform::Sequence EnemyManagerScript::bubbleAnimation() {
    if (raceBubble == nullptr)
        co_return;
    platform::Tweens& tweens = engine().tweens();
    tweens.scale(raceBubble->object(), {1.5f, 1.5f, 1.5f}, 0.5f);
    tweens.alpha(*raceBubble, 0.0f, 0.5f);
    co_await platform::wait(0.5);
    // Back to scale zero and half alpha at once, so that the next bubble grows from nothing.
    tweens.scale(raceBubble->object(), {}, 0.0f);
    tweens.alpha(*raceBubble, 0.5f, 0.0f);
}

void EnemyManagerScript::created() {
    platform::claimInstance(instance, *this);
    // Only the instance that holds the claim subscribes, so a duplicate does not play the bubble.
    if (instance == this) {
        OnVariableChange.push_back([this](int newVal) { VariableChangeHandler(newVal); });
    }
}

void EnemyManagerScript::update() {
    // Without handlers tempPosition stays behind, so a change is still announced once one
    // subscribes.
    if (currentPosition == tempPosition || OnVariableChange.empty())
        return;
    // Updated before the calls, so a handler that changes currentPosition causes another
    // announcement on the next update.
    tempPosition = currentPosition;
    // A handler may subscribe or unsubscribe, so the announcement walks a copy.
    const auto handlers = OnVariableChange;
    for (const auto& handler : handlers)
        handler(currentPosition);
}

void EnemyManagerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

void EnemyManagerScript::showStars(std::size_t picture) {
    // An index past the configured pictures leaves the present one in place.
    if (starsToShow != nullptr && picture < starsShowing.size()) {
        starsToShow->sprite = starsShowing[picture];
    }
}

}  // namespace plumtrel
