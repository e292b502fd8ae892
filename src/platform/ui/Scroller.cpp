#include "platform/ui/Scroller.hpp"

#include <algorithm>  // Required for: std::clamp, std::min
#include <cmath>  // Required for: std::abs, std::floor, std::ceil, std::isfinite, std::lround, std::pow

#include "platform/tween/Tweens.hpp"

namespace platform {
namespace {

// How quickly the measured speed follows the finger: the share of a new reading taken per
// second (so a steady drag is measured within a quarter second, and a finger held still
// before the release leaves almost no speed).
constexpr float kSpeedFollow = 10.0f;
constexpr float kOnItem = 1e-4f;  // closer than this to an item counts as on it

}  // namespace

float Scroller::clamped(float position) const {
    return std::clamp(position, 0.0f, static_cast<float>(std::max(count_ - 1, 0)));
}

void Scroller::setCount(int count) {
    count_ = std::max(count, 0);
    position_ = clamped(position_);
}

int Scroller::nearest() const {
    return static_cast<int>(std::lround(position_));
}

void Scroller::moveTo(float position) {
    // A finger far off the screen, or a reading that overflowed, would leave a position that
    // names no item.
    if (!std::isfinite(position))
        return;
    position = clamped(position);
    if (position == position_)
        return;
    position_ = position;
    if (onMoved)
        onMoved();
}

void Scroller::stop(Tweens& tweens) {
    tweens.stopTarget(this);
    motion_ = Motion::Still;
    speed_ = 0.0f;
}

void Scroller::jumpTo(float position, Tweens& tweens) {
    stop(tweens);
    moveTo(position);
}

void Scroller::tweenTo(int item, float seconds, Ease ease, ChangeCause cause, Tweens& tweens) {
    stop(tweens);
    if (count_ == 0)
        return;
    float target = clamped(static_cast<float>(item));
    motion_ = Motion::Tweening;
    tweens.value(this, position_, target, std::max(seconds, 0.0f), [this](float p) { moveTo(p); })
        .setEase(ease)
        .setOnComplete([this, cause] {
            motion_ = Motion::Still;
            if (onRest)
                onRest(nearest(), cause);
        });
}

void Scroller::scrollTo(int item, float seconds, Tweens& tweens, Ease ease) {
    tweenTo(item, seconds, ease, ChangeCause::Code, tweens);
}

void Scroller::snap(ChangeCause cause, Tweens& tweens) {
    if (count_ == 0) {
        stop(tweens);
        return;
    }
    int target = nearest();
    if (release == Release::Page && std::abs(speed_) >= flingSpeed) {
        // A fling goes on to the next item in its direction, at most one from the drag's start.
        int from = static_cast<int>(std::lround(dragStart_));
        target = static_cast<int>(speed_ > 0.0f ? std::ceil(position_) : std::floor(position_));
        target = std::clamp(target, from - 1, from + 1);
    }
    if (std::abs(clamped(static_cast<float>(target)) - position_) < kOnItem) {
        stop(tweens);
        moveTo(static_cast<float>(target));
        if (onRest)
            onRest(nearest(), cause);
        return;
    }
    tweenTo(target, snapSeconds, snapEase, cause, tweens);
}

void Scroller::beginDrag(float finger, Tweens& tweens) {
    stop(tweens);
    motion_ = Motion::Dragging;
    dragStart_ = position_;
    lastPosition_ = position_;
    pressFinger_ = finger;
}

void Scroller::dragTo(float finger, float itemLength) {
    if (motion_ != Motion::Dragging || itemLength <= 0.0f)
        return;
    moveTo(dragStart_ - (finger - pressFinger_) / itemLength);
}

void Scroller::endDrag(Tweens& tweens) {
    if (motion_ != Motion::Dragging)
        return;
    if (release == Release::Glide && std::abs(speed_) >= restSpeed) {
        motion_ = Motion::Gliding;
        return;
    }
    snap(ChangeCause::Player, tweens);
}

void Scroller::update(float deltaSeconds, Tweens& tweens) {
    if (deltaSeconds <= 0.0f)
        return;
    if (motion_ == Motion::Dragging) {
        float reading = (position_ - lastPosition_) / deltaSeconds;
        speed_ += (reading - speed_) * std::min(1.0f, deltaSeconds * kSpeedFollow);
        lastPosition_ = position_;
    } else if (motion_ == Motion::Gliding) {
        float before = position_;
        moveTo(position_ + speed_ * deltaSeconds);
        speed_ *= std::pow(deceleration, deltaSeconds);
        bool stoppedAtAnEnd = position_ == before;
        if (std::abs(speed_) < restSpeed || stoppedAtAnEnd)
            snap(ChangeCause::Player, tweens);
    }
}

}  // namespace platform
