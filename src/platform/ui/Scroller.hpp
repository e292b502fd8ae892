#pragma once
#include <functional>

#include "platform/tween/Easing.hpp"
#include "platform/ui/ChangeCause.hpp"

namespace platform {

class Tweens;

// A continuous scroll position over the items 0 .. count - 1, measured in items: it follows a
// drag, glides or flips on after the release, snaps to an item and tweens to one. The views
// that own it turn the finger into drag coordinates and the position into their layout.
// Positions stay inside [0, count - 1].
class Scroller {
  public:
    enum class Release {
        Glide,  // keeps the finger's speed, slows down, then snaps to the nearest item
        Page,   // snaps to the nearest item, or on to the next one in a quick fling's way
    };

    Release release = Release::Glide;  // what a drag's release does
    float deceleration = 0.135f;       // Glide: share of the speed still left after a second
    float restSpeed = 0.5f;            // Glide: items per second below which it snaps
    float flingSpeed = 1.0f;           // Page: items per second from which a release flips
    float snapSeconds = 0.25f;         // how long the snap to an item takes
    Ease snapEase = Ease::OutQuad;     // and its curve

    std::function<void()> onMoved;                      // the position changed
    std::function<void(int item, ChangeCause)> onRest;  // came to rest on an item

    float position() const { return position_; }
    int count() const { return count_; }
    void setCount(int count);  // clamps the position, which does not count as a move
    int nearest() const;       // the item nearest the position
    bool dragging() const { return motion_ == Motion::Dragging; }

    // At once, with no rest: stops any motion.
    void jumpTo(float position, Tweens& tweens);
    // Tweens to the item over `seconds`; rests there with ChangeCause::Code.
    void scrollTo(int item, float seconds, Tweens& tweens, Ease ease = Ease::OutQuad);
    // Stops where it is, with no rest.
    void stop(Tweens& tweens);

    // A drag: `finger` is the pointer's coordinate along the items (growing towards the later
    // ones) in the view's units; `itemLength` is the distance between two items in those units.
    void beginDrag(float finger, Tweens& tweens);
    void dragTo(float finger, float itemLength);
    void endDrag(Tweens& tweens);

    // Every frame: measures the drag's speed and carries the glide.
    void update(float deltaSeconds, Tweens& tweens);

  private:
    enum class Motion { Still, Dragging, Gliding, Tweening };

    void moveTo(float position);
    void tweenTo(int item, float seconds, Ease ease, ChangeCause cause, Tweens& tweens);
    void snap(ChangeCause cause, Tweens& tweens);
    float clamped(float position) const;

    int count_ = 0;                  // number of items
    float position_ = 0.0f;          // in items
    Motion motion_ = Motion::Still;  // what moves it now
    float speed_ = 0.0f;             // items per second, smoothed over the drag's frames
    float lastPosition_ = 0.0f;      // at the previous speed measure
    float dragStart_ = 0.0f;         // position when the drag began
    float pressFinger_ = 0.0f;       // finger coordinate when the drag began
};

}  // namespace platform
