#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// The part of a cell-list cell that the list talks to. The list copies its cell template,
// shows one item of its data in each copy that is in view, and hands a copy on to another
// item when its own scrolls out of view.
class ListCell : public Component {
  public:
    int dataIndex() const { return dataIndex_; }  // the item shown, -1 while unused

    // The cell now shows item `dataIndex` (a new item, or the same after a refresh).
    virtual void updateContent(int dataIndex) { (void)dataIndex; }
    // Where the cell is across the view: 0 at the leading edge (left, or top), 1 at the
    // trailing edge; cells reaching into the view from outside get a little below 0 or
    // above 1. Called after every move of the list; the cell's look follows it.
    virtual void updatePosition(float position) { (void)position; }

  protected:
    ListCell() = default;
    ListCell(const ListCell&) = default;

  private:
    friend class CellListView;
    int dataIndex_ = -1;  // written by the list
};

}  // namespace platform
