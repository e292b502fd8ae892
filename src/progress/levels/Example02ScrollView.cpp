/*
 * Keeps the level data and the shared selection, and ties them to the cell list view on the same
 * object. Presses, drags that come to rest and calls from code all end in one selection function,
 * which stores the index and refreshes the cells so that they redraw from it. Without a list view
 * the data and selection are still stored, but nothing scrolls.
 */
#include "progress/levels/Example02ScrollView.hpp"

#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/ui/CellListView.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/levels/Example02ScrollViewCell.hpp"

namespace plumtrel {

Example02ScrollView* Example02ScrollView::instance = nullptr;
bool Example02ScrollView::isDragging = false;

platform::CellListView* Example02ScrollView::view() const {
    return object().get<platform::CellListView>();
}

void Example02ScrollView::updateData(std::vector<Example02CellDto> data) {
    // Replaced before the count and the refresh, since the cells read their content from items by
    // index.
    items = std::move(data);
    if (platform::CellListView* cells = view()) {
        cells->setItemCount(static_cast<int>(items.size()));
        cells->refresh();
    }
}

void Example02ScrollView::snapToNewIndex(int level) {
    // Levels count from 1 and items from 0: level 13 is item 12.
    if (platform::CellListView* cells = view())
        cells->scrollTo(level - 1, kScrollSeconds);
    selectCell(level - 1);
}

void Example02ScrollView::jumpToLevel(int level) {
    if (platform::CellListView* cells = view())
        cells->jumpTo(level - 1);
    selectCell(level - 1);
}

void Example02ScrollView::selectCell(int index) {
    // Set before the refresh, because the cells compare their own index with this one as they
    // update.
    context.SelectedIndex = index;
    if (platform::CellListView* cells = view())
        cells->refresh();
}

void Example02ScrollView::created() {
    platform::claimInstance(instance, *this);
    if (instance != this)
        return;
    // The flag is static and outlives this list, so a drag cut short by the end of a scene must
    // not carry over.
    isDragging = false;
    context.OnPressedCell = [this](Example02ScrollViewCell& cell) {
        if (platform::CellListView* cells = view())
            cells->scrollTo(cell.dataIndex(), kScrollSeconds);
        selectCell(cell.dataIndex());
    };
    platform::CellListView* cells = view();
    if (cells == nullptr)
        return;
    cells->onSelected = [this](int item, platform::ChangeCause) {
        isDragging = false;
        selectCell(item);
    };
    cells->onDragBegin = [] {
        isDragging = true;
        if (PlayerScript::instance != nullptr)
            PlayerScript::instance->startButtonInactive();
    };
}

void Example02ScrollView::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
