/*
 * Counts down in one-second steps and, at zero, starts a separate sequence that swells and fades
 * the ring while the button bumps. Starting and stopping share the handle co, which holds the
 * countdown alone, so stopping it does not reach a pulse already started. The static instance is
 * claimed on creation and released on destruction.
 */
#include "board/ShuffleButtonScript.hpp"

#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

namespace plumtrel {

using platform::Ease;

ShuffleButtonScript* ShuffleButtonScript::instance = nullptr;

void ShuffleButtonScript::timerStart() {
    // A second start would run two countdowns side by side and pulse twice as often.
    stopSequence(co);
    co = startSequence(timerEnd());
}

void ShuffleButtonScript::timerStop() {
    stopSequence(co);
    currentTimerTime = maxTimerTime;
}

platform::Sequence ShuffleButtonScript::timerEnd() {
    currentTimerTime = maxTimerTime;
    while (true) {
        co_await platform::wait(1.0);
        currentTimerTime -= 1;
        if (currentTimerTime <= 0) {
            // The countdown begins afresh; carrying on in this loop is that new countdown.
            currentTimerTime = maxTimerTime;
            // Not awaited, so the count goes on during the pulse; awaiting it would add its 0.65
            // seconds to each interval.
            startSequence(pulse());
        }
    }
}

platform::Sequence ShuffleButtonScript::pulse() {
    auto& tweens = engine().tweens();
    if (shuffle != nullptr) {
        tweens.scale(shuffle->object(), {2.0f, 2.0f, 2.0f}, 0.45f);
        tweens.alpha(*shuffle, 0.0f, 0.45f);
    }
    if (shuffleButton != nullptr) {
        tweens.scale(shuffleButton->object(), {1.15f, 1.15f, 1.15f}, 0.15f)
            .setEase(Ease::InOutFlash);
    }
    co_await platform::wait(0.15);
    if (shuffleButton != nullptr) {
        tweens.scale(shuffleButton->object(), platform::Vec3::one(), 0.15f)
            .setEase(Ease::InOutFlash);
    }
    // The ring's tweens last 0.45 seconds and the reset comes at 0.15 + 0.5 = 0.65, so it does not
    // cut them short.
    co_await platform::wait(0.5);
    if (shuffle != nullptr) {
        shuffle->object().transform.localScale = {0.0f, 0.0f, 0.0f};
        shuffle->setAlpha(0.5f);
    }
}

void ShuffleButtonScript::created() {
    platform::claimInstance(instance, *this);
}

void ShuffleButtonScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
