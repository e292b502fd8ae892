#pragma once
#include "platform/ui/DragHandler.hpp"
#include "platform/ui/Scroller.hpp"

namespace platform {

// What the views built on a Scroller share: the player's drags move it, every frame carries
// its glide, and hiding the view in the middle of a drag lets go (the release will not come).
class ScrollingView : public DragHandler {
  public:
    Scroller& scroller() { return scroller_; }  // its glide, fling and snap settings

    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void onBeginDrag(const DragEvent& event) override;
    void onDrag(const DragEvent& event) override;
    void onEndDrag(const DragEvent& event) override;

  protected:
    ScrollingView() = default;
    ScrollingView(const ScrollingView&) = default;

    // The pointer's coordinate along the items (growing towards the later ones) and the
    // distance between two items, both in the view's own units.
    virtual float fingerOf(Vec2 screenPoint) const = 0;
    virtual float itemLength() const = 0;
    virtual void dragBegan() {}
    virtual void dragEnded() {}

    Scroller scroller_;  // the position and its motion
};

}  // namespace platform
