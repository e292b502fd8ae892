#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "progress/levels/Example02CellDto.hpp"
#include "progress/levels/Example02ScrollViewContext.hpp"

namespace platform {
class CellListView;
}

namespace plumtrel {

// The level list: the cells' data and the selection they share, on the cell list view of the
// same object. The list selects the item it comes to rest on, after a drag or a scroll asked
// for in code; a press on a cell scrolls there and selects it at once.
class Example02ScrollView : public platform::Behaviour<Example02ScrollView> {
  public:
    static Example02ScrollView* instance;  // the scene's level list
    // True from the moment the player starts dragging the list until it comes to rest.
    static bool isDragging;

    static constexpr float kScrollSeconds = 0.4f;  // a scroll to a level

    std::vector<Example02CellDto> items;  // one per level, in order
    Example02ScrollViewContext context;   // shared by the cells

    void updateData(std::vector<Example02CellDto> data);
    // Selects the level (1-based) and scrolls there over 0.4 s.
    void snapToNewIndex(int level);
    // At once, with the selection: the list shows the level (1-based) in its middle.
    void jumpToLevel(int level);
    void selectCell(int index);  // selects the item and refreshes every cell
    platform::CellListView* view() const;

    void created() override;
    void onDestroy() override;
};

}  // namespace plumtrel
