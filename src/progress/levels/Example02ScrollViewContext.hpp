#pragma once
#include <functional>

namespace plumtrel {

class Example02ScrollViewCell;

// What every level cell shares: the selected cell and what a press on a cell does.
struct Example02ScrollViewContext {
    std::function<void(Example02ScrollViewCell&)> OnPressedCell;
    int SelectedIndex = 0;  // 0-based index of the selected cell
};

}  // namespace plumtrel
