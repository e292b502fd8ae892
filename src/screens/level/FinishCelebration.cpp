/*
 * Runs the timed effects at a level's end on parts that a builder has put into its public fields.
 * The confetti and the failed run's figures are plain tweens, while the score count-up is a
 * sequence, so that the NEW BEST banner can wait for the number to land. That sequence's handle
 * lets a new count replace a running one and lets others ask whether it still runs. Tweens are
 * stopped by target, so each must be started on the target that clear() later stops.
 */
#include "screens/level/FinishCelebration.hpp"

#include <cmath>  // Required for: std::cos, std::sin, std::lround
#include <numbers>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

namespace {

constexpr float kBurstReach = 520.0f;      // canvas units from the middle to the farthest piece
constexpr float kBannerArrival = 0.15f;    // NEW BEST grows in, then settles
constexpr float kFiguresBoxAlpha = 0.15f;  // the failed run's boxes, as the statistics boxes

std::string points(int score) {
    return std::to_string(score) + "<size=75>PTS</size>";
}

}  // namespace

// Can be called again in mid-flight: old tweens are stopped and each piece is put back in the
// middle, opaque and upright. With no pieces the loop never runs, so the zero count divides
// nothing.
void FinishCelebration::burst() {
    platform::Tweens& tweens = engine().tweens();
    const auto count = static_cast<float>(confetti.size());
    for (std::size_t i = 0; i < confetti.size(); ++i) {
        platform::Image& piece = *confetti[i];
        platform::Object& object = piece.object();
        tweens.stopTarget(&object);
        tweens.stopTarget(&piece);
        // Evenly round the circle, every other piece a little nearer, so the burst is a ring
        // of two depths rather than one line of dots.
        const float turn = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / count;
        // With 18 pieces, piece 1 flies at 20 degrees and reaches 364 units, between neighbours
        // that reach 520.
        const float reach = kBurstReach * (i % 2 == 0 ? 1.0f : 0.7f);
        object.transform.localPosition = {};
        object.transform.localScale = platform::Vec3::one();
        object.transform.localRotation = {};
        piece.setAlpha(1.0f);
        // The flight takes 0.77 s; the fade waits 0.605 s and lasts 0.495 s, so both it and the
        // spin end at 1.1 s.
        tweens.moveLocal(object, {std::cos(turn) * reach, std::sin(turn) * reach, 0.0f},
                         kBurstSeconds * 0.7f);
        tweens.rotateLocal(object, {0.0f, 0.0f, i % 2 == 0 ? 270.0f : -270.0f}, kBurstSeconds)
            .setAllowBeyond360(true);
        tweens.alpha(piece, 0.0f, kBurstSeconds * 0.45f).setDelay(kBurstSeconds * 0.55f);
    }
}

void FinishCelebration::countScore(int score, bool newBest) {
    stopSequence(count_);
    count_ = startSequence(scoreCount(score, newBest));
}

// Without a new best this holds for about 0.8 s, with one for about 1.1 s, as the banner adds two
// steps of 0.15 s.
bool FinishCelebration::counting() const {
    return isRunning(count_);
}

platform::Sequence FinishCelebration::scoreCount(int score, bool newBest) {
    platform::Tweens& tweens = engine().tweens();
    if (scoreValue != nullptr) {
        scoreValue->text = points(0);
        platform::Text* label = scoreValue;
        // The tween's target is this component, not the label, whose fades are the end card's.
        tweens
            .value(this, 0.0f, static_cast<float>(score), kCountSeconds,
                   [label](float shown) {
                       label->text = points(static_cast<int>(std::lround(shown)));
                   })
            .setEase(platform::Ease::OutQuad);
    }
    co_await platform::wait(kCountSeconds);
    // The wait and the tween may end on different frames, and a float can't hold every large int,
    // so the exact score is written once more.
    if (scoreValue != nullptr)
        scoreValue->text = points(score);  // the count lands on the score itself
    if (!newBest || newBestBanner == nullptr)
        co_return;
    platform::Object& banner = newBestBanner->object();
    banner.transform.localScale = {};
    tweens.alpha(*newBestBanner, 1.0f, kBannerArrival);
    tweens.scale(banner, {1.25f, 1.25f, 1.25f}, kBannerArrival);
    co_await platform::wait(kBannerArrival);
    tweens.scale(banner, platform::Vec3::one(), kBannerArrival);
    // Keeps the sequence running, and counting() true, until the banner has settled.
    co_await platform::wait(kBannerArrival);
}

void FinishCelebration::showFailedRun(const FailedRun& run, float seconds) {
    if (failedFigures == nullptr)
        return;
    const int values[] = {run.score, run.words, run.flown};
    // The order of `values` must match that of failedValues; index 2 is the distance, so 840 reads
    // "840M".
    for (std::size_t i = 0; i < failedValues.size() && i < std::size(values); ++i) {
        failedValues[i]->text = std::to_string(values[i]);
        if (i == 2)
            failedValues[i]->text += "M";
    }
    if (shortText != nullptr)
        shortText->text = std::to_string(run.shortOfTheGoal) + "M SHORT OF THE GOAL";
    failedFigures->setActive(true);
    fadeFailedRun(true, seconds);
}

// The figures' root stays active and only fades, which is why MENU must also stop taking presses.
void FinishCelebration::hideFailedRun(float seconds) {
    fadeFailedRun(false, seconds);
}

void FinishCelebration::fadeFailedRun(bool shown, float seconds) {
    platform::Tweens& tweens = engine().tweens();
    for (platform::Image* image : failedUI)
        tweens.alpha(*image, shown ? kFiguresBoxAlpha : 0.0f, seconds);
    for (platform::Text* label : failedText)
        tweens.alpha(*label, shown ? 1.0f : 0.0f, seconds);
    // MENU takes presses only while it shows.
    if (failedMenuPlate == nullptr || failedMenuLabel == nullptr)
        return;
    tweens.alpha(*failedMenuPlate, shown ? 1.0f : 0.0f, seconds);
    tweens.alpha(*failedMenuLabel, shown ? 1.0f : 0.0f, seconds);
    // Presses switch at once, not when the fade ends.
    failedMenuPlate->raycastTarget = shown;
    if (auto* button = failedMenuPlate->object().get<platform::Button>())
        button->interactable = shown;
}

void FinishCelebration::clear() {
    // Sequences go first, so that a waiting count can't resume and start new tweens after the
    // stops below.
    stopAllSequences();
    platform::Tweens& tweens = engine().tweens();
    for (platform::Image* piece : confetti) {
        tweens.stopTarget(&piece->object());
        tweens.stopTarget(piece);
        piece->setAlpha(0.0f);
    }
    tweens.stopTarget(this);
    if (newBestBanner != nullptr) {
        tweens.stopTarget(&newBestBanner->object());
        tweens.stopTarget(newBestBanner);
        newBestBanner->setAlpha(0.0f);
    }
}

}  // namespace plumtrel
