/*
 * Tweens a number to 60 over five seconds and writes it to a label each frame.
 */
#include "race/TimerAnimationScript.hpp"

#include "platform/core/Engine.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"
#include "race/ClockFormat.hpp"

namespace plumtrel {

void TimerAnimationScript::start() {
    engine()
        .tweens()
        .value(
            &myFloat, [this] { return myFloat; }, 60.0f, 5.0f, [this](float v) { myFloat = v; })
        .setEase(platform::Ease::InOutQuint);
}

void TimerAnimationScript::update() {
    if (timerText != nullptr)
        timerText->text = tenthsOfSeconds(myFloat);
}

void TimerAnimationScript::onDestroy() {
    // The tween's callbacks capture this; it is stopped by the address it was started with.
    engine().tweens().stopTarget(&myFloat);
}

}  // namespace plumtrel
