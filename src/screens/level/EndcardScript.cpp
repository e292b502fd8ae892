#include "screens/level/EndcardScript.hpp"

#include <string>

#include "board/BoardEvents.hpp"
#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/AnimationManagerScript.hpp"
#include "race/RaceEvents.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

EndcardScript* EndcardScript::instance = nullptr;

namespace {

// A star's flight onto the card: from above its place, small, over the first steps of its burst.
constexpr platform::Vec3 kFlightStart{0.0f, 420.0f, 0.0f};
constexpr float kFlightScale = 0.3f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kOutlineAlpha = 0.6f;  // the outline that flies in, before the star lights

platform::Image* starImage(platform::Object& star) {
    return star.get<platform::Image>();
}

platform::Image* unearnedImage(platform::Object& star) {
    return star.childCount() > 0 ? star.child(0).get<platform::Image>() : nullptr;
}

// Both images of every star under `starsParent`: the earned one and the one shown unearned.
template <class Act>
void forEachStarImage(platform::Object* starsParent, Act act) {
    if (starsParent == nullptr)
        return;
    for (std::size_t i = 0; i < starsParent->childCount(); ++i) {
        platform::Object& star = starsParent->child(i);
        for (platform::Image* image : {starImage(star), unearnedImage(star)}) {
            if (image != nullptr)
                act(*image);
        }
    }
}

}  // namespace

void EndcardScript::showEndcard() {
    // One finish per run: a second run-out of the clock or a second pass of the goal would pay
    // the coins and move the selection again.
    if (levelEnded)
        return;
    levelEnded = true;
    // The stars and the level's coins reach the disk together or not at all.
    platform::DataFolder::Change save(engine().data());
    if (AnimationManagerScript::instance != nullptr)
        AnimationManagerScript::instance->fadeOut();
    UIManagerScript* screens = UIManagerScript::instance;
    if (screens != nullptr)
        screens->startFinishLevel();
    Master* board = Master::master;
    if (board != nullptr)
        board->turnOffLetters();
    if (screens != nullptr)
        screens->showGameDisplay(false, 0.25f);
    if (background != nullptr) {
        engine().tweens().alpha(*background, 0.25f, 0.25f);
        background->raycastTarget = true;
    }
    if (board != nullptr) {
        if (board->collectedCoins != nullptr)
            board->collectedCoins->text = std::to_string(board->currentCoins);
        if (PlayerScript::instance != nullptr)
            PlayerScript::instance->updateCoins(board->currentCoins);
    }
}

void EndcardScript::showStars() {
    if (starsParent == nullptr)
        return;
    if (starPlaces_.empty()) {
        for (std::size_t i = 0; i < starsParent->childCount(); ++i)
            starPlaces_.push_back(starsParent->child(i).transform.localPosition);
    }
    for (std::size_t i = 0; i < starsParent->childCount(); ++i) {
        const int id = static_cast<int>(i);
        startSequence(burstStar(id, id * 0.35, id < stars));
    }
}

platform::Sequence EndcardScript::burstStar(int id, double delay, bool complete) {
    co_await platform::wait(delay);
    if (starsParent == nullptr || id >= static_cast<int>(starsParent->childCount()))
        co_return;
    platform::Object& star = starsParent->child(static_cast<std::size_t>(id));
    platform::Tweens& tweens = engine().tweens();
    // The star flies in from above the card as its outline, small, and lands as it grows.
    const platform::Vec3 place = starPlaces_[static_cast<std::size_t>(id)];
    star.transform.localPosition = place + kFlightStart;
    star.transform.localScale = {kFlightScale, kFlightScale, kFlightScale};
    tweens.moveLocal(star, place, kFlightSeconds);
    platform::Image* outline = unearnedImage(star);
    if (outline != nullptr)
        tweens.alpha(*outline, kOutlineAlpha, 0.1f);
    tweens.scale(star, {0.8f, 0.8f, 0.8f}, 0.15f);
    co_await platform::wait(0.1);
    tweens.scale(star, {1.2f, 1.2f, 1.2f}, 0.15f);
    co_await platform::wait(0.1);
    tweens.scale(star, platform::Vec3::one(), 0.15f);
    platform::Image* lit = complete ? starImage(star) : unearnedImage(star);
    if (lit != nullptr) {
        tweens.color(*lit, starCompleteColor.withAlpha(lit->alpha()), 0.5f);
        tweens.alpha(*lit, 1.0f, 0.5f);
    }
    if (complete && outline != nullptr)
        tweens.alpha(*outline, 0.0f, 0.25f);  // the earned star takes the outline's place
    if (complete && AudioManagerScript::instance != nullptr)
        AudioManagerScript::instance->playStar(id);
}

void EndcardScript::nextLevel() {
    platform::Tweens& tweens = engine().tweens();
    if (background != nullptr) {
        tweens.alpha(*background, 0.0f, 0.25f);
        background->raycastTarget = false;
    }
    forEachStarImage(starsParent,
                     [&tweens](platform::Image& image) { tweens.alpha(image, 0.0f, 0.25f); });
}

void EndcardScript::stopStars() {
    stopAllSequences();
    platform::Tweens& tweens = engine().tweens();
    forEachStarImage(starsParent, [&tweens](platform::Image& image) { tweens.stopTarget(&image); });
    // A star stopped in its flight goes back to its place.
    for (std::size_t i = 0; i < starPlaces_.size() && i < starsParent->childCount(); ++i) {
        platform::Object& star = starsParent->child(i);
        tweens.stopTarget(&star);
        star.transform.localPosition = starPlaces_[i];
        star.transform.localScale = platform::Vec3::one();
    }
}

void EndcardScript::created() {
    platform::claimInstance(instance, *this);
    if (instance != this)
        return;
    platform::EventHub& events = engine().events();
    heard.listen<NextLevelAsked>(events, NextLevelAsked::endcardOrder,
                                 [this](const NextLevelAsked&) { nextLevel(); });
    heard.listen<StarsVerdict>(events, 0,
                               [this](const StarsVerdict& verdict) { stars = verdict.stars; });
    heard.listen<RunFinished>(events, 20, [this](const RunFinished& run) {
        if (run.inTutorial)
            return;
        stars = run.stars;
        showEndcard();
    });
}

void EndcardScript::onDestroy() {
    heard.stopAll();
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
