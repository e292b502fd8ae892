/*
 * Animates the letter tiles in and out, mostly in answer to board events: a shuffle hides all
 * three groups, a shown hand brings them back after a short delay, and a used word hides just its
 * own tiles. fadeIn and fadeOut start one sequence per group, which waits for its interval and
 * then starts fadeIndividual for each tile. fadeIndividual holds the four cases of showing or
 * hiding, by fade or by scale. Its scale cases look at the tile's present scale, so a tile already
 * in the wanted state is left alone.
 */
#include "race/AnimationManagerScript.hpp"

#include "board/BoardEvents.hpp"
#include "board/Master.hpp"
#include "board/tiles/LetterBox.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

AnimationManagerScript* AnimationManagerScript::instance = nullptr;

namespace {

using platform::Ease;
using platform::Vec3;

constexpr float kPopAbove = 0.15f;     // how far a pop grows past the tile's normal scale
constexpr float kOverlayAlpha = 0.8f;  // the white overlays of a shown tile
constexpr float kSettleWait = 0.15f;   // outside the tutorial, the pause at the top of a pop

Vec3 uniform(float s) {
    return {s, s, s};
}

bool tutorialOn() {
    return Master::master != nullptr && Master::master->tutorialOn;
}

// The image on one of the tile's overlay objects, if it has one.
platform::Image* overlay(platform::Object* part) {
    return part != nullptr ? part->get<platform::Image>() : nullptr;
}

}  // namespace

void AnimationManagerScript::fadeIn() {
    if (Master::master != nullptr)
        Master::master->turnOnLetters();
    // With the default intervals the groups start 0, 0.05 and 0.1 seconds from now; the three
    // sequences run side by side.
    startSequence(fadeAnimationIn(first, intervalOf(0)));
    startSequence(fadeAnimationIn(second, intervalOf(1)));
    startSequence(fadeAnimationIn(third, intervalOf(2)));
}

void AnimationManagerScript::fadeOut() {
    Master* board = Master::master;
    // Unlike fadeIn, this calls the board only while its object is active; the tiles are animated
    // either way.
    if (board != nullptr && board->object().activeInHierarchy())
        board->turnOffLettersNew();
    startSequence(fadeAnimationOut(first, intervalOf(0)));
    startSequence(fadeAnimationOut(second, intervalOf(1)));
    startSequence(fadeAnimationOut(third, intervalOf(2)));
}

platform::Sequence AnimationManagerScript::fadeInDelay() {
    // At the default speed this is 0.15 * 0.35, about 0.05 seconds.
    co_await platform::wait(speed * 0.35);
    fadeIn();
}

// The group is taken by value because the sequence outlives the call: its own copy is still there
// after the wait, even if the member vector has changed meanwhile.
platform::Sequence AnimationManagerScript::fadeAnimationIn(std::vector<platform::Object*> tile,
                                                           float delay) {
    co_await platform::wait(delay);
    for (platform::Object* letterTile : tile)
        startSequence(fadeIndividual(letterTile, true));
}

platform::Sequence AnimationManagerScript::fadeAnimationOut(std::vector<platform::Object*> tile,
                                                            float delay) {
    co_await platform::wait(delay);
    for (platform::Object* letterTile : tile)
        startSequence(fadeIndividual(letterTile, false));
}

platform::Sequence AnimationManagerScript::fadeIndividual(platform::Object* letterTile,
                                                          bool showing) {
    // An empty slot in a group is skipped and does not hold up the other tiles.
    if (letterTile == nullptr)
        co_return;
    platform::Tweens& tweens = engine().tweens();
    // A tile without a LetterBox can still pop by scale, but has no labels or overlays to fade.
    const LetterBox* box = letterTile->get<LetterBox>();
    platform::Image* whiteBox = box != nullptr ? overlay(box->whiteBox) : nullptr;
    platform::Image* whiteValue = box != nullptr ? overlay(box->whiteValue) : nullptr;
    const auto fadeOverlays = [&](float alpha, float seconds) {
        if (whiteBox != nullptr)
            tweens.alpha(*whiteBox, alpha, seconds).setEase(Ease::InOutFlash);
        if (whiteValue != nullptr)
            tweens.alpha(*whiteValue, alpha, seconds).setEase(Ease::InOutFlash);
    };
    const auto fadeLabel = [&](platform::Text* label, float alpha) {
        if (label != nullptr)
            tweens.alpha(*label, alpha, speed).setEase(Ease::InOutFlash);
    };
    const auto scaleTo = [&](float s) {
        tweens.scale(*letterTile, uniform(s), speed).setEase(Ease::InOutFlash);
    };
    // Read once, so a tile settles at the scale it set out for even if the tutorial ends during a
    // wait below.
    const bool tutorial = tutorialOn();
    // The tutorial ignores scaleSize and pops to 1.15 before settling at 1. Outside it, a
    // scaleSize of 0.9 pops to 1.05 and settles at 0.9.
    const float normal = tutorial ? 1.0f : scaleSize;
    const float pop = tutorial ? 1.0f + kPopAbove : normal + kPopAbove;

    if (showing && fade) {
        fadeLabel(box != nullptr ? box->Letter : nullptr, 1.0f);
        fadeLabel(box != nullptr ? box->Value : nullptr, 0.5f);
        fadeOverlays(kOverlayAlpha, speed);
    } else if (showing) {
        // A tile already at its normal scale does not pop again, so a repeated fadeIn leaves it as
        // it is.
        if (letterTile->transform.localScale.x != normal) {
            fadeOverlays(0.01f, 0.01f);
            fadeOverlays(kOverlayAlpha, speed);
            scaleTo(pop);
            // In the tutorial the shrink starts halfway through the growth's time. Elsewhere the
            // wait is a fixed 0.15 seconds, which equals the whole growth at the default speed but
            // does not follow a changed one.
            co_await platform::wait(tutorial ? speed * 0.5 : kSettleWait);
            scaleTo(normal);
        }
    } else if (fade) {
        fadeLabel(box != nullptr ? box->Letter : nullptr, 0.0f);
        fadeLabel(box != nullptr ? box->Value : nullptr, 0.0f);
        // Fading leaves the scale alone, so in this mode a hidden tile keeps its size.
        fadeOverlays(0.0f, speed);
    } else if (!(letterTile->transform.localScale == Vec3{})) {
        // A tile at scale zero is already hidden and is passed over; without that check it would
        // swell into view before vanishing again.
        scaleTo(pop);
        co_await platform::wait(speed * 0.5);
        scaleTo(0.0f);
        // The overlays go back to their shown alpha in half the time of the shrink, so a tile
        // hidden by scale is not left with faded overlays.
        fadeOverlays(kOverlayAlpha, speed * 0.5f);
    }
    co_await platform::nextFrame();
}

void AnimationManagerScript::created() {
    if (instance != nullptr && instance != this) {
        instance->heard.stopAll();  // the newest animator answers the board from now on
        engine().destroy(*instance);
    }
    instance = this;
    listenToTheBoard();
}

void AnimationManagerScript::listenToTheBoard() {
    platform::EventHub& hub = engine().events();
    heard.listen<HandShuffled>(hub, HandShuffled::fadesOrder,
                               [this](const HandShuffled&) { fadeOut(); });
    heard.listen<HandShown>(hub, HandShown::fadesOrder, [this](const HandShown& e) {
        e.board.startSequence(fadeInDelay(), *this);
    });
    heard.listen<WordTilesUsed>(hub, WordTilesUsed::fadesOrder, [this](const WordTilesUsed& e) {
        // The used tiles start together, without the group intervals.
        for (platform::Object* tile : e.tiles)
            e.board.startSequence(fadeIndividual(tile, false), *this);
    });
}

void AnimationManagerScript::update() {
    const platform::Input& input = engine().input();
    if (input.developmentKeyPressed(platform::Key::P))
        fadeIn();
    if (input.developmentKeyPressed(platform::Key::O))
        fadeOut();
}

void AnimationManagerScript::onDestroy() {
    // The listeners hold a pointer to this animator, so they must stop before it goes away.
    heard.stopAll();
    platform::releaseInstance(instance, *this);
}

float AnimationManagerScript::intervalOf(std::size_t group) const {
    return group < intervals.size() ? intervals[group] : 0.0f;
}

}  // namespace plumtrel
