// The score multiplier: each valid word raises it one step, up to 3, and opens a window of
// multiplierCooldown seconds; the ticker drops it back to 1 when the window runs out.
#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

namespace {
constexpr int kTopMultiplier = 3;
constexpr int kLapsed = -1;  // multiplierTimer once the window has run out
}  // namespace

void Master::resetMultiply() {
    if (multiplierText != nullptr)
        multiplierText->text.clear();
    multiplier = 1;
    multiplierTimer = multiplierCooldown;
    // A ticker still running (a game started again without a finish) would count the window
    // down twice a second beside the new one.
    stopSequence(co);
    co = startSequence(multiplierStart());
}

platform::Sequence Master::multiplierReset() {
    if (multiplier != kTopMultiplier)
        multiplier += 1;
    if (multiplier > 1)
        scaleBadge(1.0f, 0.25f);
    platform::Image* drain = ring();
    if (drain != nullptr)
        engine().tweens().stopTarget(drain);
    if (radial != nullptr) {
        if (multiplier == 2)
            radial->color = twoColor;
        if (multiplier == kTopMultiplier)
            radial->color = threeColor;
    }
    if (drain != nullptr)
        drain->fillAmount = 1.0f;
    co_await platform::wait(1.0);
    multiplierTimer = multiplierCooldown;
    if ((drain = ring()) != nullptr) {
        engine().tweens().fill(*drain, 0.0f, static_cast<float>(multiplierCooldown));
    }
}

platform::Sequence Master::multiplierStart() {
    do {
        co_await platform::wait(1.0);
        if (multiplierTimer == 0) {
            multiplierTimer = kLapsed;
            multiplier = 1;
            scaleBadge(0.0f, 0.1f);
        } else if (multiplierTimer != kLapsed) {
            multiplierTimer -= 1;
        }
    } while (multiplierTimer >= kLapsed);
}

void Master::stopMultiply() {
    multiplier = 1;
    multiplierTimer = kLapsed;
    scaleBadge(0.0f, 0.25f);
    stopSequence(co);
}

platform::Image* Master::ring() const {
    if (multiplierButton == nullptr || multiplierButton->childCount() < 2)
        return nullptr;
    return multiplierButton->child(1).get<platform::Image>();
}

void Master::scaleBadge(float scale, float seconds) {
    if (multiplierButton != nullptr) {
        engine().tweens().scale(*multiplierButton, {scale, scale, scale}, seconds);
    }
}

}  // namespace plumtrel
