#include "platform/world/Animator.hpp"

#include <algorithm>  // Required for: std::clamp, std::max, std::upper_bound
#include <cmath>      // Required for: std::fmod, std::isfinite, std::isnan
#include <limits>     // Required for: std::numeric_limits

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"

namespace platform {
namespace {

// Clip time that a frame may fall short of an event or a clip's end and still reach it, so
// that an event placed on a whole number of frames fires in that frame despite rounding.
constexpr double kTimeTolerance = 1e-6;

const std::string kNoClip;

}  // namespace

void Animator::addClip(std::string name, float lengthSeconds, bool loop) {
    Clip clip{name, std::max(0.0, static_cast<double>(lengthSeconds)), loop, 1.0f, {}};
    if (Clip* existing = findClip(name)) {
        *existing = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
}

bool Animator::addEvent(std::string_view clipName, float timeSeconds, std::string message) {
    Clip* clip = findClip(clipName);
    if (clip == nullptr)
        return false;
    const double time = std::clamp(static_cast<double>(timeSeconds), 0.0, clip->length);
    // Kept in time order, so that the events of one frame arrive in the order they sit.
    auto later = std::upper_bound(clip->events.begin(), clip->events.end(), time,
                                  [](double t, const Event& event) { return t < event.time; });
    clip->events.insert(later, {time, std::move(message)});
    return true;
}

void Animator::play(std::string_view clipName) {
    const Clip* clip = findClip(clipName);
    if (clip == nullptr) {
        engine().log().write("Animator: no clip \"" + std::string(clipName) + "\" on " +
                             object().name());
        return;
    }
    current_ = static_cast<int>(clip - clips_.data());
    playing_ = true;
    fresh_ = true;
    clipTime_ = 0.0;
    ++playCount_;
}

void Animator::stop() {
    playing_ = false;
    ++playCount_;
}

bool Animator::isPlaying(std::string_view clipName) const {
    if (!playing_)
        return false;
    return clipName.empty() || clips_[current_].name == clipName;
}

void Animator::setSpeed(std::string_view clipName, float speed) {
    Clip* clip = findClip(clipName);
    if (clip == nullptr || std::isnan(speed))
        return;
    clip->speed = std::max(0.0f, speed);
}

const std::string& Animator::currentClip() const {
    return current_ >= 0 ? clips_[current_].name : kNoClip;
}

void Animator::setTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end())
        it = triggers_.emplace(std::string(name), TriggerRecord{}).first;
    ++it->second.count;
    it->second.firedAt = engine().time().time();
}

int Animator::triggerCount(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() ? it->second.count : 0;
}

double Animator::secondsSinceTrigger(std::string_view name) const {
    auto it = triggers_.find(name);
    if (it == triggers_.end())
        return std::numeric_limits<double>::max();
    return engine().time().time() - it->second.firedAt;
}

void Animator::setInteger(std::string_view name, int value) {
    auto it = integers_.find(name);
    if (it == integers_.end()) {
        integers_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

int Animator::getInteger(std::string_view name) const {
    auto it = integers_.find(name);
    return it != integers_.end() ? it->second : 0;
}

void Animator::update() {
    if (!playing_)
        return;
    const Clip& clip = clips_[current_];
    const double from = clipTime_;
    const bool includeFrom = fresh_;
    fresh_ = false;
    double to = from + engine().time().deltaTime() * clip.speed;
    if (!std::isfinite(to))
        to = clip.length;  // an endless speed reaches the end at once

    if (to + kTimeTolerance < clip.length) {
        clipTime_ = to;
        fireEvents(from, to, includeFrom);
        return;
    }

    // The clip reaches its end in this frame.
    const double length = clip.length;
    const bool loop = clip.loop;
    clipTime_ = length;
    if (!loop)
        playing_ = false;
    if (!fireEvents(from, length, includeFrom) || !loop || length <= 0.0)
        return;
    // A frame longer than the clip plays the wrapped part once, not every loop it covers.
    clipTime_ = std::fmod(std::max(0.0, to - length), length);
    fireEvents(0.0, clipTime_, true);
}

bool Animator::fireEvents(double from, double to, bool includeFrom) {
    const std::uint64_t playing = playCount_;
    const int clipIndex = current_;
    // Events are read by index: a handler may add clips or events.
    for (std::size_t i = 0; i < clips_[clipIndex].events.size(); ++i) {
        const Event& event = clips_[clipIndex].events[i];
        const bool afterFrom =
            includeFrom ? event.time + kTimeTolerance >= from : event.time > from + kTimeTolerance;
        if (!afterFrom || event.time > to + kTimeTolerance)
            continue;
        const std::string message = event.message;
        object().sendMessage(message);
        if (playCount_ != playing || !isActiveAndEnabled())
            return false;
    }
    return true;
}

Animator::Clip* Animator::findClip(std::string_view name) {
    for (Clip& clip : clips_) {
        if (clip.name == name)
            return &clip;
    }
    return nullptr;
}

const Animator::Clip* Animator::findClip(std::string_view name) const {
    for (const Clip& clip : clips_) {
        if (clip.name == name)
            return &clip;
    }
    return nullptr;
}

}  // namespace platform
