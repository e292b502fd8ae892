#pragma once
#include <functional>
#include <vector>

#include "platform/ui/ChangeCause.hpp"
#include "platform/ui/ScrollingView.hpp"

namespace platform {

class ListCell;

// A scrolling list of `itemCount` items laid out along a continuous scroll position. Only the
// items in view have cells: copies of `cellTemplate`, made children of the list's object,
// recycled as items scroll out and in. Item i sits at scrollOffset + (i - position) *
// cellInterval across the view (0 at the leading edge, 1 at the trailing one); the list puts
// each cell's centre there along its axis and tells the cell (ListCell::updatePosition).
// Dragging the list scrolls it; on release it glides, slows down and snaps to an item; it can
// tween to an item; and it reports the item it comes to rest on. Give its object a graphic to
// catch drags between cells, and a RectMask to clip the cells to it.
class CellListView : public ScrollingView {
  public:
    enum class Axis { Horizontal, Vertical };  // items run left to right, or top to bottom

    Axis axis = Axis::Horizontal;    // the way the items run
    Object* cellTemplate = nullptr;  // copied for the cells; keep it inactive
    float cellInterval = 0.2f;       // share of the view's length between two items
    float scrollOffset = 0.5f;       // where across the view the item at the position sits

    std::function<void(int item, ChangeCause)> onSelected;  // came to rest on an item
    std::function<void()> onDragBegin;                      // the player starts dragging it
    std::function<void()> onDragEnd;                        // and lets go

    float position() const { return scroller_.position(); }
    int itemCount() const { return scroller_.count(); }
    // The data list's length: the position is kept inside it and every cell refreshes.
    void setItemCount(int count);
    // Every cell in view shows its item again (the data or a shared state changed).
    void refresh();
    // Tweens the position to the item over `seconds`; at rest, onSelected with Code.
    void scrollTo(int item, float seconds);
    // At once, with no event.
    void jumpTo(int item);
    // The cell showing that item, or null when it is out of view.
    Object* cellFor(int item) const;

    void created() override;
    void start() override;
    std::unique_ptr<Component> clone() const override;
    void remapReferences(const ObjectMap& map) override;

  private:
    struct Cell {
        Object* object;  // a copy of the template, a child of the list
        ListCell* look;  // its ListCell, if the template has one
        int item;        // the item it shows, -1 while unused
    };

    void layoutCells();
    Cell& cellForItem(int item);
    void place(Cell& cell, float at, float length);
    float viewLength() const;
    float fingerOf(Vec2 screenPoint) const override;
    float itemLength() const override { return cellInterval * viewLength(); }
    void dragBegan() override;
    void dragEnded() override;

    std::vector<Cell> cells_;  // every cell made so far, in use or not
};

}  // namespace platform
