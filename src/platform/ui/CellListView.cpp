/*
 * Shows a long list through a small set of reused cell objects. The scroller holds the position,
 * and its moves run layoutCells, which works out the items in view, releases the other cells, then
 * fills and places one cell per visible item. An item of -1 marks a cell as free for reuse.
 * created() binds the scroller's callbacks, so it must run before scrolling can reach the cells or
 * onSelected.
 */
#include "platform/ui/CellListView.hpp"

#include <algorithm>  // Required for: std::max, std::min
#include <cmath>      // Required for: std::floor, std::ceil, std::isfinite

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/ListCell.hpp"

namespace platform {

void CellListView::created() {
    // Bound here rather than at construction so that a copied list talks to itself.
    scroller_.onMoved = [this] { layoutCells(); };
    scroller_.onRest = [this](int item, ChangeCause cause) {
        if (onSelected)
            onSelected(item, cause);
    };
}

void CellListView::start() {
    layoutCells();
}

void CellListView::setItemCount(int count) {
    scroller_.setCount(count);
    // Without this, a cell still in range would match its old item in cellForItem and skip
    // updateContent, showing old data.
    for (Cell& cell : cells_)
        cell.item = -1;  // every cell takes its item afresh
    layoutCells();
}

void CellListView::refresh() {
    for (const Cell& cell : cells_) {
        if (cell.item >= 0 && cell.look != nullptr)
            cell.look->updateContent(cell.item);
    }
}

void CellListView::scrollTo(int item, float seconds) {
    scroller_.scrollTo(item, seconds, engine().tweens());
}

void CellListView::jumpTo(int item) {
    scroller_.jumpTo(static_cast<float>(item), engine().tweens());
}

Object* CellListView::cellFor(int item) const {
    for (const Cell& cell : cells_) {
        // Free cells hold -1, so the item >= 0 test keeps a request for -1 from returning one of
        // them.
        if (cell.item == item && item >= 0)
            return cell.object;
    }
    return nullptr;
}

float CellListView::viewLength() const {
    Vec2 size = layout::size(object(), engine().screen());
    return axis == Axis::Horizontal ? size.x : size.y;
}

float CellListView::fingerOf(Vec2 screenPoint) const {
    auto local = layout::screenToLocal(object(), screenPoint, engine().screen());
    if (!local)
        return 0.0f;
    // Local y grows upwards while items run downwards, so the sign is flipped to make the result
    // grow with the item order on both axes.
    return axis == Axis::Horizontal ? local->x : -local->y;
}

// Prefers the cell already showing the item, whose content is left alone, then a free cell, then a
// new copy. The reference points into cells_, so a later call that adds a cell can invalidate it.
CellListView::Cell& CellListView::cellForItem(int item) {
    for (Cell& cell : cells_) {
        if (cell.item == item)
            return cell;
    }
    Cell* cell = nullptr;
    for (Cell& unused : cells_) {
        if (unused.item < 0) {
            cell = &unused;
            break;
        }
    }
    if (cell == nullptr) {
        Object& copy = engine().instantiate(*cellTemplate, &object());
        cells_.push_back({&copy, copy.get<ListCell>(), -1});
        cell = &cells_.back();
    }
    cell->item = item;
    cell->object->setActive(true);
    if (cell->look != nullptr) {
        cell->look->dataIndex_ = item;
        cell->look->updateContent(item);
    }
    return *cell;
}

// Puts the cell's pivot at `at` across the view, keeping its place on the other axis.
void CellListView::place(Cell& cell, float at, float length) {
    Object& o = *cell.object;
    const Screen& screen = engine().screen();
    UiRect view = layout::localRect(object(), screen);
    const RectTransform* rect = o.rect();
    Vec2 lo = rect != nullptr ? rect->anchorMin : Vec2{0.5f, 0.5f};
    Vec2 hi = rect != nullptr ? rect->anchorMax : Vec2{0.5f, 0.5f};
    Vec2 pivot = rect != nullptr ? rect->pivot : Vec2{0.5f, 0.5f};
    Vec2 anchored = o.anchoredPosition();
    Vec2 viewSize = view.size();
    if (axis == Axis::Horizontal) {
        // An anchored position is an offset from this anchor point, so it is subtracted from the
        // wanted place. With a view from -200 to 200 and centred anchors the reference is 0, and
        // at = 0.25 gives -200 + 100 - 0 = -100.
        float reference = view.min.x + viewSize.x * lerp(lo.x, hi.x, pivot.x);
        anchored.x = view.min.x + at * length - reference;
    } else {
        float reference = view.min.y + viewSize.y * lerp(lo.y, hi.y, pivot.y);
        anchored.y = view.max.y - at * length - reference;
    }
    o.setAnchoredPosition(anchored);
}

void CellListView::layoutCells() {
    if (cellTemplate == nullptr || cellInterval <= 0.0f)
        return;
    float position = scroller_.position();
    if (!std::isfinite(position))
        return;  // no item to show, and no index to convert it to
    // Items whose cell reaches into the view: within half an item of either edge.
    float lo = position - scrollOffset / cellInterval - 0.5f;
    float hi = position + (1.0f - scrollOffset) / cellInterval + 0.5f;
    // Both bounds are exclusive, dropping cells that merely touch an edge. At position 3, offset
    // 0.5 and interval 0.2, lo is 0 and hi is 6, so items 1 to 5 are shown.
    int first = std::max(0, static_cast<int>(std::floor(lo)) + 1);
    int last = std::min(itemCount() - 1, static_cast<int>(std::ceil(hi)) - 1);
    // Cells out of range are released before any are requested, so the loop below can reuse them
    // instead of copying the template again.
    for (Cell& cell : cells_) {
        if (cell.item >= first && cell.item <= last)
            continue;
        cell.item = -1;
        if (cell.look != nullptr)
            cell.look->dataIndex_ = -1;
        cell.object->setActive(false);
    }
    float length = viewLength();
    for (int item = first; item <= last; ++item) {
        Cell& cell = cellForItem(item);
        float at = scrollOffset + (static_cast<float>(item) - position) * cellInterval;
        place(cell, at, length);
        if (cell.look != nullptr)
            cell.look->updatePosition(at);
    }
}

void CellListView::dragBegan() {
    if (onDragBegin)
        onDragBegin();
}

void CellListView::dragEnded() {
    if (onDragEnd)
        onDragEnd();
}

std::unique_ptr<Component> CellListView::clone() const {
    return std::make_unique<CellListView>(*this);
}

// A cloned list still points at the original's cells. Those with a counterpart in the map are
// switched to it and the rest dropped; a template outside the map stays shared.
void CellListView::remapReferences(const ObjectMap& map) {
    if (auto found = map.find(cellTemplate); found != map.end())
        cellTemplate = found->second;
    std::vector<Cell> copies;
    for (const Cell& cell : cells_) {
        if (auto found = map.find(cell.object); found != map.end())
            copies.push_back({found->second, found->second->get<ListCell>(), cell.item});
    }
    cells_ = std::move(copies);
}

}  // namespace platform
