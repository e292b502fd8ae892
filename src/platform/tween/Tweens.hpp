#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/tween/Easing.hpp"

namespace platform {

class Camera;
class Graphic;
class Image;
class Light;
class Material;
class Object;
class RenderSettings;
class Slider;

// One running tween. Configure it right after starting it; the setters return the tween so
// calls chain: tweens.scale(obj, {1, 1, 1}, 0.25f).setEase(Ease::InOutFlash).setDelay(0.1f);
// The reference stays valid until the tween lands or is stopped: the library frees it at the
// end of that tween pass.
class Tween {
  public:
    Tween& setEase(Ease curve);
    Tween& setDelay(float seconds);
    Tween& setId(int id);  // a caller's identifier, for stopById
    Tween& setOnComplete(std::function<void()> callback);
    Tween& setOnUpdate(std::function<void(float)> callback);  // called with the eased fraction
    // Runs on engine time, unfrozen by a time scale of 0 (what covers a frozen game uses).
    Tween& setIgnoreTimeScale(bool ignore);
    Tween& setAllowBeyond360(bool allow);  // rotations: move through every degree to the target
                                           // instead of taking the shortest way round

  private:
    friend class Tweens;

    using Values = std::array<float, 4>;  // the components of a tweened property
    // How the value moves from the start to the end.
    enum class Motion {
        Straight,  // each component from its start to its target
        Angles,    // Euler degrees: the shortest way round unless allowed beyond 360
        Punch,     // start + amount * punch curve, back exactly to the start
    };

    Tween(const void* target, const void* component, Motion motion, Values to, float duration);

    void advance(float gameDeltaSeconds);
    void begin();
    Values valueAt(float eased) const;
    bool drives(const void* target) const { return target == target_ || target == component_; }

    const void* target_;            // what stopTarget() matches: object, material, render settings
    const void* component_;         // the component written (graphic, camera, ...), also matched
    Motion motion_;                 // how the value moves
    std::function<Values()> read_;  // reads the start; empty when it was given
    std::function<void(const Values&)> write_;  // sets the property
    Values from_{};                             // the value when the delay passed
    Values to_{};                          // the target the tween lands on (a punch: its amount)
    Values toward_{};                      // where the interpolation heads: to_, or an equal angle
    float duration_;                       // seconds of game time after the delay
    float delay_ = 0.0f;                   // seconds of game time before the start is read
    double clock_ = 0.0;                   // game time since the first step, delay included
    bool stepped_ = false;                 // the first step (at clock 0) has been taken
    bool begun_ = false;                   // the delay has passed and from_ holds the start
    bool done_ = false;                    // landed or stopped; freed after the pass
    bool allowBeyond360_ = false;          // Angles: interpolate the Euler values as they are
    bool ignoreTimeScale_ = false;         // advances by engine time instead of game time
    Ease ease_ = Ease::OutQuad;            // the library's default curve
    int id_ = -1;                          // the caller's identifier; stopById never matches -1
    std::function<void()> onComplete_;     // after the final value is set
    std::function<void(float)> onUpdate_;  // after every step, with the eased fraction
};

// The tween library: starts tweens of object properties and advances them once per frame in
// the engine's tween pass, by the frame's game time (a time scale of 0 freezes them), or by
// its engine time for a tween set to ignore the time scale.
//
// Timing: a tween started in frame F takes its first step in F's tween pass (a tween started
// during the pass itself, from a callback, takes it in the next pass). Its clock reads 0 at that
// step and advances by each later pass's game time. The delay counts down first; when it has
// passed the tween reads its start value, so a delayed tween starts from wherever the property
// is then, and applies fraction 0 (or, if the delay ended inside a frame, the part of the
// frame beyond it). It lands exactly on its target when delay + duration seconds have passed:
// a 0.25 s tween started in frame F lands in frame F + 15 at 60 fps, and a tween of duration 0
// lands on its first step after the delay. onUpdate runs after every step with the eased
// fraction; onComplete runs once, after the final value is set.
//
// Rotations interpolate Euler angles per axis. They read the start angles as a transform
// reports them, in [0, 360), so a spin to 360 can be repeated. Each axis takes the shortest
// way round (its change wrapped into (-180, 180]) and lands on the requested angle, which
// names the same orientation; with setAllowBeyond360(true) the angles are interpolated as
// they are: 0 -> 360 about z is one full spin that ends with z == 360.
//
// Punches: value(t) = start + amount * p(t), p(t) = 1.4 sin(3 pi t) (1 - t)^2, which rises to
// about 1 at t = 0.14, swings back to about -0.38 at t = 0.46, settles, and is 0 at both
// ends. The punch curve takes the place of the easing (punches start Linear; another curve
// set on them warps the punch's time). The last step sets the value exactly back to the start.
//
// Paths: movePath runs straight segments through the points in order, starting at the first
// point, at an even speed along their length; the easing applies to the whole path.
//
// Targets: transform, size and interface tweens target the object (for graphics, the
// graphic's object), so stopTarget(object) stops them all; camera and light tweens target
// their object, material tweens the material, fogColor the render settings, value tweens the
// pointer given. stopTarget() also matches the component a tween writes (a graphic, camera,
// light or slider), so a component can be stopped on its own before it is freed.
// Stopped tweens do not call their completion callback. The engine stops the tweens of every
// object it destroys, and again, with those of its children and components, when it frees
// them, so a tween started meanwhile (from an onDisable or onDestroy, or by another object in
// the frame of the destruction) is never applied after its object is freed.
class Tweens {
  public:
    explicit Tweens(RenderSettings& renderSettings);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Transforms (target: the object).
    Tween& move(Object& object, Vec3 worldPosition, float duration);
    Tween& moveLocal(Object& object, Vec3 localPosition, float duration);
    Tween& moveLocalX(Object& object, float x, float duration);
    Tween& moveLocalY(Object& object, float y, float duration);
    Tween& moveLocalZ(Object& object, float z, float duration);
    Tween& moveY(Object& object, float worldY, float duration);  // keeps the other axes
    Tween& moveAnchored(Object& object, Vec2 anchoredPosition, float duration);
    Tween& scale(Object& object, Vec3 scale, float duration);
    Tween& rotateLocal(Object& object, Vec3 eulerDegrees, float duration);
    Tween& rotate(Object& object, Vec3 worldEulerDegrees, float duration);
    // The interface rectangle's sizeDelta; does nothing on an object without a rectangle.
    Tween& size(Object& object, Vec2 sizeDelta, float duration);
    Tween& movePath(Object& object, std::vector<Vec3> worldPoints, float duration);
    // Punches: the value overshoots by `amount`, swings back and settles exactly where it was.
    Tween& punchPosition(Object& object, Vec3 amount, float duration);
    Tween& punchScale(Object& object, Vec3 amount, float duration);
    // With reduced motion a punch keeps its time and its callbacks but does not move: shakes
    // and pops stay still for a player who asked for less motion.
    void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }
    bool reducedMotion() const { return reducedMotion_; }

    // Interface graphics (target: the graphic's object).
    Tween& color(Graphic& graphic, Color color, float duration);
    Tween& alpha(Graphic& graphic, float alpha, float duration);
    Tween& fill(Image& image, float fillAmount, float duration);
    Tween& sliderValue(Slider& slider, float value, float duration);

    // World (target: the component's object, or the material).
    Tween& fieldOfView(Camera& camera, float degrees, float duration);
    Tween& lightColor(Light& light, Color color, float duration);
    Tween& materialColor(Material& material, Color color, float duration);  // the main colour
    Tween& materialColor(Material& material, std::string property, Color color, float duration);
    Tween& materialAlpha(Material& material, float alpha, float duration);
    Tween& fogColor(Color color, float duration);  // target: the render settings

    // A plain value: from `from` to `to`, handed to `setter` every step. The target given is
    // what stopTarget() matches (may be null).
    Tween& value(const void* target, float from, float to, float duration,
                 std::function<void(float)> setter);
    // A value read through a getter when the tween starts.
    Tween& value(const void* target, std::function<float()> getter, float to, float duration,
                 std::function<void(float)> setter);

    // Stopping. Stopped tweens do not call their completion callback.
    void stopTarget(const void* target);  // every tween on the object (or material, ...)
    // Every tween whose target or written component is one of `targets` (the engine's sweep
    // of destroyed objects and components, just before it frees them).
    void stopTargets(const std::unordered_set<const void*>& targets);
    void stopById(int id);
    void stopAll();

    bool isTweening(const void* target) const;
    std::size_t count() const;  // tweens running or waiting for their delay

    // The tween pass: advances every tween by `gameDeltaSeconds`, or by `realDeltaSeconds`
    // when it ignores the time scale (called by the engine).
    void update(float gameDeltaSeconds, float realDeltaSeconds);

  private:
    using Values = Tween::Values;

    // Starts a tween of a property read and written through the given functions.
    Tween& start(const void* target, const void* component, Tween::Motion motion,
                 std::function<Values()> read, std::function<void(const Values&)> write, Values to,
                 float duration);
    void stopWhere(const std::function<bool(const Tween&)>& matches);
    void sweep();

    RenderSettings& renderSettings_;               // owner of the fog colour
    bool reducedMotion_ = false;                   // punches start with no amount
    std::vector<std::unique_ptr<Tween>> running_;  // in start order, so later tweens win
    std::vector<std::unique_ptr<Tween>> pending_;  // started during a pass; join after it
    bool updating_ = false;                        // inside update(): the lists stay put
};

}  // namespace platform
