/*
 * Changes values over time. The methods of Tweens pack their goal into four floats and give start
 * a pair of functions that read and write the driven value. update then advances the running
 * tweens: once its delay is over a tween reads its starting value, writes a blend at each step and
 * lands on its exact end. Stopping only marks a tween as done, and sweep removes it when no pass
 * is under way. Many of the functions hold bare pointers into their targets, so a target must
 * outlive its tweens or have them stopped first.
 */
#include "platform/tween/Tweens.hpp"

#include <algorithm>  // Required for: std::erase_if, std::any_of, std::count_if
#include <cmath>      // Required for: std::sin, std::asin, std::atan2, std::floor, std::fmod
#include <numbers>    // Required for: std::numbers::pi_v
#include <optional>   // Required for: the parent rotation, absent when there is none
#include <utility>    // Required for: std::move

#include "platform/core/Matrix.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/world/Camera.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/RenderSettings.hpp"

namespace platform {
namespace {

using Values = std::array<float, 4>;

// Game time that a sum of frame durations may fall short of a delay or duration by rounding
// and still count as having reached it; far below any frame.
constexpr double kTimeSlack = 1e-6;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadToDeg = 180.0f / kPi;

// Unused slots are zero at both ends of a tween, so they stay zero while all four are blended
// alike.
Values pack(float v) {
    return {v, 0.0f, 0.0f, 0.0f};
}
Values pack(Vec2 v) {
    return {v.x, v.y, 0.0f, 0.0f};
}
Values pack(Vec3 v) {
    return {v.x, v.y, v.z, 0.0f};
}
Values pack(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Vec2 vec2(const Values& v) {
    return {v[0], v[1]};
}
Vec3 vec3(const Values& v) {
    return {v[0], v[1], v[2]};
}
Color toColor(const Values& v) {
    return {v[0], v[1], v[2], v[3]};
}

// The punch curve: up to about 1, back past 0, settling to exactly 0 at t = 1.
float punchCurve(float t) {
    // The sine makes three half swings while the squared rest damps them: at t = 1/6 the curve is
    // 1.4 * 25/36, about 0.97, and at t = 1/2 it is 1.4 * -1/4 = -0.35.
    float rest = 1.0f - t;
    return 1.4f * std::sin(3.0f * kPi * t) * rest * rest;
}

// An angle as a transform reports it, in [0, 360).
float normalizedDegrees(float degrees) {
    // floor rounds down for negative angles too, so -90 becomes 270.
    float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    // A tiny negative angle can round up to 360 itself, which is outside the range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// A change of angle wrapped into (-180, 180]: the shortest way round.
float shortestTurn(float degrees) {
    // fmod keeps the sign, so both sides need a correction: 350 becomes -10, and -180 becomes 180.
    float turn = std::fmod(degrees, 360.0f);
    if (turn > 180.0f)
        return turn - 360.0f;
    if (turn <= -180.0f)
        return turn + 360.0f;
    return turn;
}

// Euler degrees (z, then x, then y) of a rotation matrix built like Mat4::rotationEuler.
Vec3 eulerOf(const Mat4& r) {
    // Rounding can push the entry slightly past 1, where asin would give NaN.
    float sinX = std::clamp(-r.at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    if (std::abs(sinX) > 0.9999f) {
        // Looking straight up or down, z and y turn about the same axis: put it all in y.
        return {x * kRadToDeg, std::atan2(-r.at(2, 0), r.at(0, 0)) * kRadToDeg, 0.0f};
    }
    // Both entries of each pair carry the factor cos x, which cancels in atan2. Near the vertical
    // that factor is almost zero, hence the separate case above.
    return {x * kRadToDeg, std::atan2(r.at(0, 2), r.at(2, 2)) * kRadToDeg,
            std::atan2(r.at(1, 0), r.at(1, 1)) * kRadToDeg};
}

// The rotation of the object's parent in the world, or null when no parent turns it, so the
// world and local angles are the same.
std::optional<Mat4> parentRotation(const Object& object) {
    std::optional<Mat4> rotation;
    for (const Object* o = object.parent(); o != nullptr; o = o->parent()) {
        if (o->transform.localRotation == Vec3{})
            continue;
        Mat4 own = Mat4::rotationEuler(o->transform.localRotation);
        // The walk goes from the nearest parent outwards, so each further ancestor multiplies on
        // the left. Only rotations enter, no scale or position.
        rotation = rotation ? own * *rotation : own;
    }
    return rotation;
}

Vec3 worldEuler(const Object& object) {
    auto parent = parentRotation(object);
    // The stored angles are handed back untouched; a trip through a matrix could turn 270 into
    // -90.
    if (!parent)
        return object.transform.localRotation;
    return eulerOf(*parent * Mat4::rotationEuler(object.transform.localRotation));
}

void setWorldEuler(Object& object, Vec3 degrees) {
    auto parent = parentRotation(object);
    // The inverse takes the parents' turn out again, so that parents and local angles together
    // give the wanted world rotation.
    object.transform.localRotation =
        parent ? eulerOf(parent->inverse() * Mat4::rotationEuler(degrees)) : degrees;
}

// The point at `fraction` of the way along straight segments through `points`, by length.
Vec3 pointAlong(const std::vector<Vec3>& points, const std::vector<float>& lengths, float total,
                float fraction) {
    // A total of zero means a single point or points that coincide. The list must not be empty,
    // which movePath checks before calling.
    if (fraction >= 1.0f || total <= 0.0f)
        return points.back();
    float distance = fraction * total;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // With lengths 3 and 1 and a fraction of 0.875, the distance is 3.5: the first segment
        // uses up 3, and the point lies halfway along the second. Segments of length zero are
        // passed over, as they would divide by zero.
        if (distance <= lengths[i] && lengths[i] > 0.0f) {
            return lerp(points[i], points[i + 1], distance / lengths[i]);
        }
        distance -= lengths[i];
    }
    // Reached when rounding leaves a little distance after the last segment.
    return points.back();
}

}  // namespace

// ---- Tween

Tween::Tween(const void* target, const void* component, Motion motion, Values to, float duration)
    : target_(target),
      component_(component),
      motion_(motion),
      to_(to),
      duration_(std::max(duration, 0.0f)),
      ease_(motion == Motion::Punch ? Ease::Linear : Ease::OutQuad) {}

// For a punch the curve bends the time fed into the punch curve, which is why the constructor
// starts it as Linear.
Tween& Tween::setEase(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::setId(int id) {
    id_ = id;
    return *this;
}

// Runs only when the tween lands, not when it is stopped. A second call replaces the first
// callback.
Tween& Tween::setOnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

// The callback gets the eased fraction and not the tweened value; on landing that is exactly 1.
Tween& Tween::setOnUpdate(std::function<void(float)> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

// Matters only for angles. Going from 0 to 720 makes two full turns when allowed; otherwise the
// shortest turn is 0 and nothing moves.
Tween& Tween::setAllowBeyond360(bool allow) {
    allowBeyond360_ = allow;
    return *this;
}

void Tween::begin() {
    begun_ = true;
    // Reading only now, after the delay, picks up changes made since the tween was created.
    // Without a reader, from_ keeps the value it was given.
    if (read_)
        from_ = read_();
    toward_ = to_;
    if (motion_ != Motion::Angles)
        return;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        from_[axis] = normalizedDegrees(from_[axis]);
        // Going from 350 to 10 gives a difference of -340, wrapped to +20, so the blend runs up to
        // 370 instead of back through 180.
        if (!allowBeyond360_)
            toward_[axis] = from_[axis] + shortestTurn(to_[axis] - from_[axis]);
    }
}

Tween::Values Tween::valueAt(float eased) const {
    Values value{};
    for (std::size_t i = 0; i < value.size(); ++i) {
        // For a punch, to_ is an offset from the start: 0.2 on a scale of 1 peaks near 1.2.
        value[i] = motion_ == Motion::Punch ? from_[i] + to_[i] * punchCurve(eased)
                                            : (1.0f - eased) * from_[i] + eased * toward_[i];
    }
    return value;
}

void Tween::advance(float gameDeltaSeconds) {
    // The first step adds no time, so a tween without a delay spends its first update at its
    // starting value.
    if (stepped_)
        clock_ += gameDeltaSeconds;
    stepped_ = true;
    if (clock_ + kTimeSlack < delay_)
        return;
    if (!begun_)
        begin();

    double elapsed = clock_ - delay_;
    // A duration of zero lands at once, and the division below is then never reached.
    bool landing = elapsed + kTimeSlack >= duration_;
    float eased = landing ? 1.0f : ease(ease_, static_cast<float>(elapsed / duration_));
    // Landing writes the goal as the caller gave it, so a turn blended towards 370 ends on 10. A
    // punch goes back to where it began.
    write_(landing ? (motion_ == Motion::Punch ? from_ : to_) : valueAt(eased));
    if (onUpdate_)
        onUpdate_(eased);
    if (!landing || done_)
        return;  // done_ here: stopped from its own onUpdate

    // Marked before the callback, so isTweening and count no longer include this tween when the
    // callback asks.
    done_ = true;
    if (onComplete_) {
        // Moved out so that whatever the callback captured is released as soon as it returns, not
        // when the tween is swept.
        auto callback = std::move(onComplete_);
        callback();
    }
}

// ---- Tweens

Tweens::Tweens(RenderSettings& renderSettings) : renderSettings_(renderSettings) {}

Tweens::~Tweens() = default;

Tween& Tweens::start(const void* target, const void* component, Tween::Motion motion,
                     std::function<Values()> read, std::function<void(const Values&)> write,
                     Values to, float duration) {
    // With reduced motion a punch keeps its duration and callbacks but has no amplitude. This is
    // decided at the start, so punches already running are not affected.
    if (motion == Tween::Motion::Punch && reducedMotion_)
        to = {};
    auto tween = std::unique_ptr<Tween>(new Tween(target, component, motion, to, duration));
    tween->read_ = std::move(read);
    tween->write_ = std::move(write);
    auto& list = updating_ ? pending_ : running_;
    list.push_back(std::move(tween));
    // The tween lives on the heap, so the reference survives growth of the list and the move from
    // pending_ to running_. It ends when the tween is swept.
    return *list.back();
}

Tween& Tweens::move(Object& object, Vec3 worldPosition, float duration) {
    Object* o = &object;
    return start(
        o, nullptr, Tween::Motion::Straight, [o] { return pack(o->position()); },
        [o](const Values& v) { o->setPosition(vec3(v)); }, pack(worldPosition), duration);
}

Tween& Tweens::moveLocal(Object& object, Vec3 localPosition, float duration) {
    Vec3* p = &object.transform.localPosition;
    return start(
        &object, nullptr, Tween::Motion::Straight, [p] { return pack(*p); },
        [p](const Values& v) { *p = vec3(v); }, pack(localPosition), duration);
}

// Drives one coordinate only, which leaves the other two free for tweens of their own.
Tween& Tweens::moveLocalX(Object& object, float x, float duration) {
    float* p = &object.transform.localPosition.x;
    return value(
        &object, [p] { return *p; }, x, duration, [p](float v) { *p = v; });
}

Tween& Tweens::moveLocalY(Object& object, float y, float duration) {
    float* p = &object.transform.localPosition.y;
    return value(
        &object, [p] { return *p; }, y, duration, [p](float v) { *p = v; });
}

Tween& Tweens::moveLocalZ(Object& object, float z, float duration) {
    float* p = &object.transform.localPosition.z;
    return value(
        &object, [p] { return *p; }, z, duration, [p](float v) { *p = v; });
}

Tween& Tweens::moveY(Object& object, float worldY, float duration) {
    Object* o = &object;
    return value(
        o, [o] { return o->position().y; }, worldY, duration,
        [o](float y) {
            // Read afresh at each step, so x and z keep following whatever else moves the object.
            Vec3 p = o->position();
            p.y = y;
            o->setPosition(p);
        });
}

Tween& Tweens::moveAnchored(Object& object, Vec2 anchoredPosition, float duration) {
    Object* o = &object;
    return start(
        o, nullptr, Tween::Motion::Straight, [o] { return pack(o->anchoredPosition()); },
        [o](const Values& v) { o->setAnchoredPosition(vec2(v)); }, pack(anchoredPosition),
        duration);
}

Tween& Tweens::scale(Object& object, Vec3 scale, float duration) {
    Vec3* s = &object.transform.localScale;
    return start(
        &object, nullptr, Tween::Motion::Straight, [s] { return pack(*s); },
        [s](const Values& v) { *s = vec3(v); }, pack(scale), duration);
}

Tween& Tweens::rotateLocal(Object& object, Vec3 eulerDegrees, float duration) {
    Vec3* r = &object.transform.localRotation;
    return start(
        &object, nullptr, Tween::Motion::Angles, [r] { return pack(*r); },
        [r](const Values& v) { *r = vec3(v); }, pack(eulerDegrees), duration);
}

// The parents' rotation is worked out anew at each read and write, so the world angle holds even
// while a parent turns.
Tween& Tweens::rotate(Object& object, Vec3 worldEulerDegrees, float duration) {
    Object* o = &object;
    return start(
        o, nullptr, Tween::Motion::Angles, [o] { return pack(worldEuler(*o)); },
        [o](const Values& v) { setWorldEuler(*o, vec3(v)); }, pack(worldEulerDegrees), duration);
}

Tween& Tweens::size(Object& object, Vec2 sizeDelta, float duration) {
    Object* o = &object;
    return start(
        o, nullptr, Tween::Motion::Straight,
        [o] { return o->rect() ? pack(o->rect()->sizeDelta) : Values{}; },
        [o](const Values& v) {
            // An object without a rect is left alone, yet the tween still runs its time and
            // completes.
            if (RectTransform* rect = o->rect())
                rect->sizeDelta = vec2(v);
        },
        pack(sizeDelta), duration);
}

// The path starts at its first point, not at the object's position, so the object jumps there on
// the first step. With a single point it goes straight to that point.
Tween& Tweens::movePath(Object& object, std::vector<Vec3> worldPoints, float duration) {
    Object* o = &object;
    std::vector<float> lengths;
    float total = 0.0f;
    for (std::size_t i = 1; i < worldPoints.size(); ++i) {
        // There is one length fewer than there are points: lengths[i] spans points i and i + 1.
        lengths.push_back((worldPoints[i] - worldPoints[i - 1]).length());
        total += lengths.back();
    }
    // The tweened value is the fraction of the path's length covered, from 0 to 1.
    return start(
        o, nullptr, Tween::Motion::Straight, [] { return pack(0.0f); },
        [o, points = std::move(worldPoints), lengths = std::move(lengths), total](const Values& v) {
            if (!points.empty())
                o->setPosition(pointAlong(points, lengths, total, v[0]));
        },
        pack(1.0f), duration);
}

// The position held when the tween begins is the one it returns to; the amount is added on top and
// fades out.
Tween& Tweens::punchPosition(Object& object, Vec3 amount, float duration) {
    Vec3* p = &object.transform.localPosition;
    return start(
        &object, nullptr, Tween::Motion::Punch, [p] { return pack(*p); },
        [p](const Values& v) { *p = vec3(v); }, pack(amount), duration);
}

Tween& Tweens::punchScale(Object& object, Vec3 amount, float duration) {
    Vec3* s = &object.transform.localScale;
    return start(
        &object, nullptr, Tween::Motion::Punch, [s] { return pack(*s); },
        [s](const Values& v) { *s = vec3(v); }, pack(amount), duration);
}

// Registered under both the object and the graphic, so stopTargets finds it by either one.
Tween& Tweens::color(Graphic& graphic, Color color, float duration) {
    Color* c = &graphic.color;
    return start(
        &graphic.object(), &graphic, Tween::Motion::Straight, [c] { return pack(*c); },
        [c](const Values& v) { *c = toColor(v); }, pack(color), duration);
}

// Touches only the alpha channel, whereas color writes all four.
Tween& Tweens::alpha(Graphic& graphic, float alpha, float duration) {
    float* a = &graphic.color.a;
    return start(
        &graphic.object(), &graphic, Tween::Motion::Straight, [a] { return pack(*a); },
        [a](const Values& v) { *a = v[0]; }, pack(alpha), duration);
}

Tween& Tweens::fill(Image& image, float fillAmount, float duration) {
    float* f = &image.fillAmount;
    return start(
        &image.object(), &image, Tween::Motion::Straight, [f] { return pack(*f); },
        [f](const Values& v) { *f = v[0]; }, pack(fillAmount), duration);
}

Tween& Tweens::sliderValue(Slider& slider, float value, float duration) {
    float* s = &slider.value;
    return start(
        &slider.object(), &slider, Tween::Motion::Straight, [s] { return pack(*s); },
        [s](const Values& v) { *s = v[0]; }, pack(value), duration);
}

Tween& Tweens::fieldOfView(Camera& camera, float degrees, float duration) {
    float* f = &camera.fieldOfView;
    return start(
        &camera.object(), &camera, Tween::Motion::Straight, [f] { return pack(*f); },
        [f](const Values& v) { *f = v[0]; }, pack(degrees), duration);
}

Tween& Tweens::lightColor(Light& light, Color color, float duration) {
    Color* c = &light.color;
    return start(
        &light.object(), &light, Tween::Motion::Straight, [c] { return pack(*c); },
        [c](const Values& v) { *c = toColor(v); }, pack(color), duration);
}

// The target is the material itself, so stopping an object's tweens does not reach this one.
Tween& Tweens::materialColor(Material& material, Color color, float duration) {
    Color* c = &material.color;
    return start(
        &material, nullptr, Tween::Motion::Straight, [c] { return pack(*c); },
        [c](const Values& v) { *c = toColor(v); }, pack(color), duration);
}

// Each function keeps its own copy of the property name and looks the property up at every step.
Tween& Tweens::materialColor(Material& material, std::string property, Color color,
                             float duration) {
    Material* m = &material;
    return start(
        m, nullptr, Tween::Motion::Straight,
        [m, property] { return pack(m->colorProperty(property)); },
        [m, property](const Values& v) { m->setColorProperty(property, toColor(v)); }, pack(color),
        duration);
}

Tween& Tweens::materialAlpha(Material& material, float alpha, float duration) {
    float* a = &material.color.a;
    return start(
        &material, nullptr, Tween::Motion::Straight, [a] { return pack(*a); },
        [a](const Values& v) { *a = v[0]; }, pack(alpha), duration);
}

// Stopped through the address of the render settings, which serves as its target.
Tween& Tweens::fogColor(Color color, float duration) {
    Color* c = &renderSettings_.fogColor;
    return start(
        &renderSettings_, nullptr, Tween::Motion::Straight, [c] { return pack(*c); },
        [c](const Values& v) { *c = toColor(v); }, pack(color), duration);
}

// The target serves only to find the tween again; all writing goes through the setter, which is
// called unchecked and must not be empty.
Tween& Tweens::value(const void* target, float from, float to, float duration,
                     std::function<void(float)> setter) {
    Tween& tween = start(
        target, nullptr, Tween::Motion::Straight, nullptr,
        [setter = std::move(setter)](const Values& v) { setter(v[0]); }, pack(to), duration);
    // Can be set after start because the tween has no reader that would overwrite it when it
    // begins.
    tween.from_ = pack(from);
    return tween;
}

// The getter is called once, when the delay has passed, and not at the time of this call.
Tween& Tweens::value(const void* target, std::function<float()> getter, float to, float duration,
                     std::function<void(float)> setter) {
    return start(
        target, nullptr, Tween::Motion::Straight,
        [getter = std::move(getter)] { return pack(getter()); },
        [setter = std::move(setter)](const Values& v) { setter(v[0]); }, pack(to), duration);
}

// A stopped tween leaves its value where it is and does not call onComplete.
void Tweens::stopWhere(const std::function<bool(const Tween&)>& matches) {
    for (auto* list : {&running_, &pending_}) {
        for (auto& tween : *list) {
            if (matches(*tween))
                tween->done_ = true;
        }
    }
    // During a pass, erasing would shift the list that update is walking, so update sweeps at its
    // end. Outside a pass pending_ is empty, and sweeping running_ is enough.
    if (!updating_)
        sweep();
}

void Tweens::stopTarget(const void* target) {
    stopWhere([target](const Tween& tween) { return tween.drives(target); });
}

void Tweens::stopTargets(const std::unordered_set<const void*>& targets) {
    stopWhere([&targets](const Tween& tween) {
        return targets.count(tween.target_) != 0 || targets.count(tween.component_) != 0;
    });
}

void Tweens::stopById(int id) {
    // A negative id stops nothing, even if a tween was given that same id.
    if (id < 0)
        return;
    stopWhere([id](const Tween& tween) { return tween.id_ == id; });
}

void Tweens::stopAll() {
    stopWhere([](const Tween&) { return true; });
}

bool Tweens::isTweening(const void* target) const {
    // Done tweens can stay in the lists until the pass ends, so they have to be left out here.
    auto live = [target](const auto& tween) { return !tween->done_ && tween->drives(target); };
    return std::any_of(running_.begin(), running_.end(), live) ||
           std::any_of(pending_.begin(), pending_.end(), live);
}

std::size_t Tweens::count() const {
    auto live = [](const auto& tween) { return !tween->done_; };
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
}

void Tweens::sweep() {
    std::erase_if(running_, [](const auto& tween) { return tween->done_; });
}

void Tweens::update(float gameDeltaSeconds, float realDeltaSeconds) {
    updating_ = true;
    // Tweens started from callbacks during the pass wait in pending_, so running_ keeps its
    // size and order while it is walked.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Tween& tween = *running_[i];
        // A tween may have been stopped by the callback of an earlier one in this same pass.
        if (!tween.done_)
            tween.advance(tween.ignoreTimeScale_ ? realDeltaSeconds : gameDeltaSeconds);
    }
    updating_ = false;
    sweep();
    // New tweens join after the pass and take their first step in the next update. Those stopped
    // while waiting are dropped.
    for (auto& tween : pending_) {
        if (!tween->done_)
            running_.push_back(std::move(tween));
    }
    pending_.clear();
}

}  // namespace platform
