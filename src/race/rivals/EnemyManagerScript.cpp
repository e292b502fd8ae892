/*
 * Keeps the race between the player and the rival birds: places, stars and the rivals' flights.
 * Rivals are added once, started with startRivals and put back by resetBirdPos, while checkPlace
 * compares the camera's position along the course with the rivals and with the world's gold
 * distance. A new place goes into currentPosition, and update later notices the difference from
 * tempPosition and tells the handlers, one of which pulses the bubble. The racing_ flag decides
 * whether the player is ranked at all.
 */
#include "race/rivals/EnemyManagerScript.hpp"

#include <algorithm>  // Required for: std::clamp
#include <cmath>      // Required for: std::sqrt

#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Rigidbody.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/RaceEvents.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/TimeBands.hpp"
#include "race/rivals/EnemyScript.hpp"

namespace plumtrel {

EnemyManagerScript* EnemyManagerScript::instance = nullptr;

namespace {

// starsShowing holds the picture of n stars at kNoStarPicture - n.
constexpr std::size_t kNoStarPicture = 3;

constexpr float kStartShare = 0.4f;  // a rival's speed at the start, a share of its mean

std::string placeName(int place) {
    const int lastTwo = place % 100;
    const int last = place % 10;
    const char* suffix = "th";
    // The numbers 11 to 13 keep "th" whatever their last digit: 12 gives "12th" and 112 gives
    // "112th", but 22 gives "22nd".
    if (lastTwo < 11 || lastTwo > 13)
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return std::to_string(place) + suffix;
}

// The seconds left on the level clock (none without the clock keeper).
float timeLeft() {
    const StatsManagerScript* stats = StatsManagerScript::instance;
    return stats != nullptr ? stats->timer : 0.0f;
}

}  // namespace

void EnemyManagerScript::setStars(int verdict) {
    stars = verdict;
    // Published even when the verdict is unchanged, so listeners hear a zero on each pass before
    // the goal.
    engine().events().publish(StarsVerdict{verdict});
}

void EnemyManagerScript::checkPlace() {
    const LevelManagerScript* course = LevelManagerScript::instance;
    const Master* board = Master::master;
    if (course == nullptr || board == nullptr || board->worldCam == nullptr)
        return;
    if (racing_)
        rankPlayer(board->worldCam->position().z);
    // Ranking comes before this test, so the player's place stays current while the star verdict
    // is frozen.
    if (movingbird)
        return;
    if (course->currentWorld < 0 ||
        course->currentWorld >= static_cast<int>(course->allWorlds.size())) {
        return;
    }
    const auto& world = course->allWorlds[static_cast<std::size_t>(course->currentWorld)];
    if (board->worldCam->position().z >= world.gold) {
        // Ranked once, on the first pass at the goal: the clock runs on until the finish stops it.
        if (stars == 0)
            setStars(starsForTimeLeft(world, course->currentLevel, timeLeft()));
        // Three stars pick picture 0 and one star picks picture 2.
        showStars(kNoStarPicture - static_cast<std::size_t>(stars));
    } else {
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
    // Flights stop before the birds are moved, so that no running flight pushes a bird off its
    // start place.
    stopRivals();
    for (Rival& rival : rivals_) {
        rival.bird->setPosition(rival.start);
        if (auto* body = rival.bird->get<platform::Rigidbody>())
            body->drag = 0.0f;
    }
    racing_ = false;
    // With three rivals the player begins as "4th".
    if (!rivals_.empty())
        setPlace(static_cast<int>(rivals_.size()) + 1);  // behind the start line
}

void EnemyManagerScript::addRival(platform::Object& rival) {
    // The position at this moment becomes the start place, so a rival must stand on the start line
    // when it is added.
    rivals_.push_back({&rival, rival.position()});
}

void EnemyManagerScript::startRivals(float goalDistance) {
    racing_ = !rivals_.empty();
    // A rival without an entry in rivalSpeeds gets no flight here, yet it still counts in the
    // ranking.
    for (std::size_t i = 0; i < rivals_.size() && i < rivalSpeeds.size(); ++i) {
        auto* flight = rivals_[i].bird->get<EnemyScript>();
        const float course = goalDistance - rivals_[i].start.z;
        const float mean = rivalSpeeds[i];
        if (flight == nullptr || course <= 0.0f || mean <= 0.0f)
            continue;
        // Over its race the rival's speed rises evenly from kStartShare to 2 - kStartShare of
        // its mean: at the share u of the race's time it has flown the share
        // kStartShare u + (1 - kStartShare) u^2 of its course, solved here for u.
        const float flown =
            std::clamp((rivals_[i].bird->position().z - rivals_[i].start.z) / course, 0.0f, 1.0f);
        const float late = 1.0f - kStartShare;
        // The positive root of that equation. With 35 of 100 units flown the root is 1, so u is (1
        // - 0.4) / 1.2 = 0.5: at a mean of 5 the bird flies on at speed 5, rising to 8 over the
        // remaining 10 of its 20 seconds.
        const float u = (std::sqrt(kStartShare * kStartShare + 4.0f * late * flown) - kStartShare) /
                        (2.0f * late);
        const float raceSeconds = course / mean;
        // An earlier flight has to end first, or two loops would push the same bird.
        flight->stopAllSequences();
        flight->startSequence(flight->flyRace(mean * (kStartShare + 2.0f * late * u),
                                              mean * (2.0f - kStartShare),
                                              raceSeconds * (1.0f - u)));
    }
}

// Stopping a sequence from outside skips the braking at its end, so the velocity is cleared here.
// racing_ stays set, and the player is still ranked against the standing rivals until
// resetBirdPos.
void EnemyManagerScript::stopRivals() {
    for (Rival& rival : rivals_) {
        if (auto* flight = rival.bird->get<EnemyScript>())
            flight->stopAllSequences();
        if (auto* body = rival.bird->get<platform::Rigidbody>())
            body->velocity = {};
    }
}

void EnemyManagerScript::rankPlayer(float playerZ) {
    int ahead = 0;
    for (const Rival& rival : rivals_)
        ahead += rival.bird->position().z > playerZ ? 1 : 0;
    setPlace(1 + ahead);
}

void EnemyManagerScript::setPlace(int place) {
    currentPosition = place;
    if (positionText != nullptr)
        positionText->text = placeName(place);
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
    // Shrunk to nothing but half opaque again, the bubble stays out of sight until the next pulse
    // grows it from zero.
    tweens.scale(raceBubble->object(), {}, 0.0f);
    tweens.alpha(*raceBubble, 0.5f, 0.0f);
}

void EnemyManagerScript::created() {
    platform::claimInstance(instance, *this);
    // Only the instance that holds the claim subscribes its own handler.
    if (instance == this) {
        OnVariableChange.push_back([this](int newVal) { VariableChangeHandler(newVal); });
    }
}

void EnemyManagerScript::update() {
    // Without handlers tempPosition stays behind, so the change is announced once somebody
    // subscribes. Several changes between two updates are told as one, with the latest place.
    if (currentPosition == tempPosition || OnVariableChange.empty())
        return;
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
    // The bounds check also covers a list with too few pictures: the old sprite then stays.
    if (starsToShow != nullptr && picture < starsShowing.size()) {
        starsToShow->sprite = starsShowing[picture];
    }
}

}  // namespace plumtrel
